// Entry point of dbftool.
#include "tools/dbftool.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Unties the C++ streams from C stdio; mixing in printf would lose the output order.
    std::ios::sync_with_stdio(false);
    tools::DbfTool tool(std::cout, std::cerr);
    const int status = tool.run(std::vector<std::string>(argv + 1, argv + argc));
    std::cout.flush();
    return status;
}
