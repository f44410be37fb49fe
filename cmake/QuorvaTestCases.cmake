# Run by ctest as it starts (a directory's TEST_INCLUDE_FILES): registers each
# case of a GoogleTest binary as a test of its own. Set before including:
#   QUORVA_CASES_BINARY       the binary
#   QUORVA_CASES_AREA         names the stand-in test when the binary is not built
#   QUORVA_CASES_LABELS       every case's labels
#   QUORVA_CASES_PARAM_LABEL  a further label of the value-parameterised cases
#   QUORVA_CASES_LIST         where the binary's case list is kept between runs
# A plain case is named Suite.Case; a value-parameterised case Prefix/<the
# value as the binary prints it>, run with its own filter.
if(NOT EXISTS "${QUORVA_CASES_BINARY}")
  add_test("${QUORVA_CASES_AREA}_NOT_BUILT" "${QUORVA_CASES_AREA}_NOT_BUILT")
  return()
endif()
if(NOT EXISTS "${QUORVA_CASES_LIST}" OR "${QUORVA_CASES_BINARY}" IS_NEWER_THAN "${QUORVA_CASES_LIST}")
  execute_process(COMMAND "${QUORVA_CASES_BINARY}" --gtest_list_tests
                  OUTPUT_VARIABLE listed RESULT_VARIABLE failed TIMEOUT 60)
  if(failed)
    add_test("${QUORVA_CASES_AREA}_NOT_LISTED" "${QUORVA_CASES_BINARY}" --gtest_list_tests)
    return()
  endif()
  file(WRITE "${QUORVA_CASES_LIST}" "${listed}")
endif()
file(STRINGS "${QUORVA_CASES_LIST}" lines)
set(suite "")
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #]+)\\.( *#.*)?$")
    set(suite "${CMAKE_MATCH_1}")
  elseif(line MATCHES "^  ([^ ]+)( +# GetParam\\(\\) = (.+))?$")
    set(filter "${suite}.${CMAKE_MATCH_1}")
    set(value "${CMAKE_MATCH_3}")
    set(labels ${QUORVA_CASES_LABELS})
    if(value)
      string(REGEX REPLACE "/.*" "" prefix "${suite}")
      set(name "${prefix}/${value}")
      list(APPEND labels ${QUORVA_CASES_PARAM_LABEL})
    else()
      set(name "${filter}")
    endif()
    add_test("${name}" "${QUORVA_CASES_BINARY}" "--gtest_filter=${filter}" --gtest_brief=1)
    set_tests_properties("${name}" PROPERTIES LABELS "${labels}" TIMEOUT 600)
  endif()
endforeach()
