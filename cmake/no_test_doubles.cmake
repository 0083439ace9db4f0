# The shipped program holds no test double and no testing switch: this script
# lists the program's symbols (nm -C) and fails on any that names one, and
# fails on the texts of a switch read from the environment.
#   cmake -DNM=<nm> -DPROGRAM=<tarvell> -P no_test_doubles.cmake
cmake_minimum_required(VERSION 3.25)
if(NOT NM OR NOT PROGRAM)
  message(FATAL_ERROR "NM and PROGRAM must be set")
endif()

# The doubles of tests/support and the words of a testing switch, in lower case.
set(forbidden "fake|recording|scripted|manualclock|manualtimers|fixedseed|fixedupdatehost|fortesting|startupprobe")
# Environment variables that once switched a test or benchmark mode on, and
# what such a mode printed.
set(forbidden_texts "TARVELL_STARTUP_PROBE|first-frame-ns")

execute_process(COMMAND ${NM} -C ${PROGRAM} OUTPUT_VARIABLE symbols RESULT_VARIABLE result ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "nm failed on ${PROGRAM}: ${errors}")
endif()
# A program without its symbol table (stripped) would pass unseen.
if(NOT symbols MATCHES "[Tt] main\n")
  message(FATAL_ERROR "nm lists no symbols of ${PROGRAM}: is it stripped?")
endif()
string(TOLOWER "${symbols}" symbols)
string(REGEX MATCHALL "[^\n]*(${forbidden})[^\n]*" found "${symbols}")
if(found)
  list(JOIN found "\n  " text)
  message(FATAL_ERROR "The program holds test code (symbols in lower case):\n  ${text}")
endif()

file(STRINGS ${PROGRAM} texts REGEX "${forbidden_texts}")
if(texts)
  list(JOIN texts "\n  " text)
  message(FATAL_ERROR "The program holds a testing switch:\n  ${text}")
endif()
