#pragma once
/// The getter of the family layer: a command that returns one value. Its row (FamilyCommand.h)
/// gives the value, its type, the texts and the read hook:
///
///   static void Read(Value& result);                        // without argument
///   static void Read(const Argument::Value& key, Value& result);  // with an argument
///
/// The hook writes the result in place: it replaces it or appends to it, as its command is
/// documented to do, and writes it only once nothing can fail any more.
#include <type_traits>

#include "framework/FamilyCommand.h"

namespace Tarv::Qex {

template <class Derived, class Row>
class FamilyGetter : public FamilyCommand<Derived, Row> {
 public:
  ~FamilyGetter() override;

 protected:
  FamilyGetter();

 private:
  void RunImpl() override;
};

template <class Derived, class Row>
FamilyGetter<Derived, Row>::FamilyGetter() = default;

template <class Derived, class Row>
FamilyGetter<Derived, Row>::~FamilyGetter() = default;

template <class Derived, class Row>
void FamilyGetter<Derived, Row>::RunImpl() {
  if constexpr (std::is_same_v<ArgumentOf<Row>, NoArgument>) {
    Row::Read(this->Result());
  } else {
    Row::Read(this->Argument(), this->Result());
  }
}

}  // namespace Tarv::Qex
