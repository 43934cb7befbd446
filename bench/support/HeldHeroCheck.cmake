# A benchmark of play must refuse to measure a frozen game: run BENCH once as play starts
# for a player (past the tutorial, the hero walks: it must pass) and once on a first run's
# empty data folder (the tutorial holds the hero: it must fail, saying why).
# cmake -DBENCH=path -DFILTER=regex -P HeldHeroCheck.cmake
set(args --benchmark_filter=${FILTER} --benchmark_min_time=0.01)
execute_process(COMMAND ${BENCH} ${args} RESULT_VARIABLE walking OUTPUT_VARIABLE walkingOut ERROR_VARIABLE walkingErr)
if(NOT walking EQUAL 0)
  message(FATAL_ERROR "${BENCH} failed with the hero walking (${walking}):\n${walkingOut}${walkingErr}")
endif()
set(ENV{SHELTER_BENCH_FIRST_RUN} 1)
execute_process(COMMAND ${BENCH} ${args} RESULT_VARIABLE held OUTPUT_VARIABLE heldOut ERROR_VARIABLE heldErr)
if(held EQUAL 0)
  message(FATAL_ERROR "${BENCH} passed with the hero held by the tutorial:\n${heldOut}${heldErr}")
endif()
if(NOT "${heldOut}${heldErr}" MATCHES "the hero did not walk")
  message(FATAL_ERROR "${BENCH} failed with the hero held, but not for that:\n${heldOut}${heldErr}")
endif()
