# Configuration of the normal build, shared by run-demo.sh and test.sh so that neither undoes the
# other's build. clang compiles this code about twice as fast as g++ at the same optimisation, and
# without debug information a third faster again; the sanitizer build keeps line numbers for every
# test's stack traces.
normal_build=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_CXX_COMPILER=clang++)
