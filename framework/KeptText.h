#pragma once
/// The texts of a command's declaration as its registration takes them, strings by constant
/// reference: each string is made once, at the first registration that passes it, and kept
/// until the library unloads, so that registering a command makes no string of its literals.
#include <string>
#include <type_traits>

namespace Tarv::Qex::detail {

/// The kept string of what `text()` gives: a literal (or a pointer to one), or a string.
template <class Text>
const auto& KeptText(Text text) {
  using Given = std::decay_t<decltype(text())>;
  if constexpr (std::is_pointer_v<Given>) {
    static const std::basic_string<std::remove_cv_t<std::remove_pointer_t<Given>>> kept(text());
    return kept;
  } else {
    static const Given kept(text());
    return kept;
  }
}

}  // namespace Tarv::Qex::detail

/// The kept string of `text`, a literal or a constant of the declaration (the lambda that
/// carries it gives each place a string of its own).
#define QEX_KEPT_TEXT(text) (::Tarv::Qex::detail::KeptText([] { return (text); }))

/// Registers the command's script name and description from its declaration's literals.
#define QEX_REGISTER_COMMAND_INFO(scriptName, description) \
  this->RegisterCommandInfo(QEX_KEPT_TEXT(scriptName), QEX_KEPT_TEXT(description))
