// A customer table with its compound index in a temporary data folder, for grid tests.
#pragma once

#include "platform/dataserver/dataserver.h"
#include "temp_data_folder.h"

#include <string>
#include <vector>

namespace telv::test {

struct Customer {
    std::string number;
    std::string firstName;
    std::string lastName;
    std::string place;
};

class CustomerTable {
public:
    explicit CustomerTable(const std::vector<Customer>& customers);

    platform::dataserver::DataServer& server() { return m_server; }
    const TempDataFolder& folder() const { return m_folder; }

private:
    TempDataFolder m_folder;
    platform::dataserver::DataServer m_server;
};

// Five customers whose numbers, names and places sort differently.
std::vector<Customer> sampleCustomers();

} // namespace telv::test
