# Configuration of the normal build (g++), shared by run-demo.sh and test.sh so that neither undoes
# the other's build. Optimised without debug information: debug information costs a third of the
# compile time, and the sanitizer build keeps line numbers for every test's stack traces.
normal_build=(-DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DCMAKE_CXX_COMPILER=g++)
