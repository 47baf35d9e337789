// How a shared library exports a function to a host: HOST_EXPORT(name, impl) { body } defines the
// C function `impl` of the host's calling form (lorm00.h), whose body returns the result from the
// arguments `a`, and makes `name` a symbol of its own for it. Names holding ':' (class members)
// are not C identifiers, hence the alias; the library's version script lists every name.
#pragma once

#include "libs/host_args.h"
#include "libs/lorm00.h"

#define HOST_EXPORT(exported, impl)                                                                            \
    static platform::runtime::Value impl##_body(const HostArgs& a);                                           \
    extern "C" Lorm00Function impl;                                                                            \
    __asm__(".globl \"" exported "\"\n.type \"" exported "\", @function\n.set \"" exported "\", " #impl "\n"); \
    extern "C" void impl(platform::runtime::Value* result, const platform::runtime::Value* args,              \
                         std::size_t count)                                                                    \
    {                                                                                                          \
        *result = impl##_body(HostArgs(args, count));                                                          \
    }                                                                                                          \
    static platform::runtime::Value impl##_body([[maybe_unused]] const HostArgs& a)
