#pragma once
/// How a holder keeps alive the product structure that its pointers lead into: where the
/// platform offers it (its structure-lifetime capability), a holder carries a share of the
/// structure; elsewhere holders are the plain pointers that the framework's values describe,
/// and a share is always empty. StructureShare.cpp is the one place of the module that asks the
/// platform.
#include <cstddef>
#include <memory>
#include <utility>

namespace ZOLVizCore {
class AVizContainer;
class VizElement;
}  // namespace ZOLVizCore
namespace VizBridgeZolQex {
class VizProductStructure;
}

namespace Tarv::Qex {

/// What keeps a product structure alive, for any number of holders: the platform's share is
/// taken once and counted here, so that a listing of a million elements pays one count each, not
/// one shared-pointer copy. The count is not atomic: the module is called from one thread.
class StructureShare {
 public:
  StructureShare() noexcept = default;
  /// Holds `share`; empty when `share` is.
  explicit StructureShare(std::shared_ptr<const void> share)
      : block_(share ? new Block{std::move(share), 1} : nullptr) {}
  StructureShare(const StructureShare& other) noexcept : block_(other.block_) {
    if (block_) ++block_->holders;
  }
  StructureShare(StructureShare&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  StructureShare& operator=(StructureShare other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  ~StructureShare() {
    if (block_ && --block_->holders == 0) delete block_;
  }

  /// The object kept alive, or null.
  const void* Get() const noexcept { return block_ ? block_->share.get() : nullptr; }
  explicit operator bool() const noexcept { return block_ != nullptr; }

 private:
  struct Block {
    std::shared_ptr<const void> share;
    std::size_t holders;
  };
  Block* block_ = nullptr;
};

/// Whether this build's platform lets values keep their product structure alive.
bool KeepsStructuresAlive();

/// A share of `structure`, taken once for all the holders that a command makes into it.
StructureShare ShareOfStructure(const VizBridgeZolQex::VizProductStructure* structure);

/// The product structure that holds `element` (an entry included), or null: none given, one that
/// no structure holds, or a platform that cannot tell.
const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::VizElement* element);
/// The same for a container.
const VizBridgeZolQex::VizProductStructure* StructureOf(const ZOLVizCore::AVizContainer* container);

/// One share of both structures (either may be null, both may be the same): a holder put
/// together by hand may point into two.
StructureShare ShareOfStructures(const VizBridgeZolQex::VizProductStructure* first,
                                 const VizBridgeZolQex::VizProductStructure* second);

}  // namespace Tarv::Qex
