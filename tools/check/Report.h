#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Check {

// The faults found. One fault that shows in many places, as in every row of a long table, takes one line.
class Report {
public:
    void Add(const std::string& place, const std::string& fault);
    // Runs `check`, and notes the error that ends it. False if one did.
    template <class Function>
    bool Try(Function&& check)
    {
        try {
            check();
            return true;
        } catch (const std::exception& error) {
            Add({}, error.what());
            return false;
        }
    }

    // In the order in which they were found.
    std::vector<std::string> Lines() const;

private:
    struct Fault {
        std::string firstLine;
        std::set<std::string> places;
    };

    std::map<std::string, Fault> m_Faults;
    std::vector<const Fault*> m_Order;
};

} // namespace Check
