# Declarations that must not compile: each source builds as a target of its own, outside the
# default build, and its test passes when that build fails with the message that names the
# property.
#   qex_refused_declaration(name source message-regex)
function(qex_refused_declaration name source message)
  set(target qex_refused_${name})
  add_library(${target} OBJECT EXCLUDE_FROM_ALL ${CMAKE_CURRENT_LIST_DIR}/${source})
  target_link_libraries(${target} PRIVATE TarvQexCommandsObjects qex_warnings)
  add_test(NAME framework.refused.${name} COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${target})
  set_tests_properties(framework.refused.${name} PROPERTIES PASS_REGULAR_EXPRESSION "${message}")
endfunction()

qex_refused_declaration(not_a_strong_type NotAStrongType.cpp "property Level: int is no strong type")
qex_refused_declaration(member_of_another_type MemberOfAnotherType.cpp
  "property Level: its member is not of the type that ZOLCommandsNamespace::BoolType holds")
