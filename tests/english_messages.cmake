# Read by ctest before the tests run: the interface's messages stay untranslated in every test, and the
# session's other locale settings stay as they were.
if(DEFINED ENV{LC_ALL})
  set(ENV{LANG} "$ENV{LC_ALL}")
  unset(ENV{LC_ALL})
endif()
unset(ENV{LANGUAGE})
set(ENV{LC_MESSAGES} C)
