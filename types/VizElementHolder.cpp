#include "types/VizElementHolder.h"

namespace Tarv::Qex {

VizElementHolder::VizElementHolder() : container(nullptr), element(nullptr) {}

VizElementHolder::VizElementHolder(ZOLVizCore::VizElement* vizElement, ZOLVizCore::AVizContainer* vizContainer)
    : container(vizContainer), element(vizElement) {}

VizElementHolder::~VizElementHolder() {
  container = nullptr;
  element = nullptr;
}

}  // namespace Tarv::Qex
