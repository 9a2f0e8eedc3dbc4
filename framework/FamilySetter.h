#pragma once
/// The setter of the family layer: a command that hands its argument to the library and
/// returns what the row makes of it. Its row (FamilyCommand.h) gives the value, its type, the
/// texts, the argument and the apply hook:
///
///   static void Apply(const Argument::Value& argument, Value& result);
///
/// The hook makes its tests, writes the option and then the result; a failed test changes
/// nothing.
#include "framework/FamilyCommand.h"

namespace Tarv::Qex {

template <class Derived, class Row>
class FamilySetter : public FamilyCommand<Derived, Row> {
  static_assert(!std::is_same_v<ArgumentOf<Row>, NoArgument>, "a setter row names its argument");

 public:
  ~FamilySetter() override;

 protected:
  FamilySetter();

 private:
  void RunImpl() override;
};

template <class Derived, class Row>
FamilySetter<Derived, Row>::FamilySetter() = default;

template <class Derived, class Row>
FamilySetter<Derived, Row>::~FamilySetter() = default;

template <class Derived, class Row>
void FamilySetter<Derived, Row>::RunImpl() {
  Row::Apply(this->Argument(), this->Result());
}

}  // namespace Tarv::Qex
