#include "engine/core/RunLocal.h"

#include <vector>

namespace Engine {

namespace {

std::vector<RunLocalBase*>& InUse()
{
    static std::vector<RunLocalBase*> values;
    return values;
}

} // namespace

void RunLocalBase::Enlist()
{
    InUse().push_back(this);
}

void RunLocalBase::ResetAll()
{
    // A destructor may bring a value back to life; it then joins the list again.
    while (!InUse().empty()) {
        RunLocalBase* youngest = InUse().back();
        InUse().pop_back();
        youngest->Reset();
    }
}

} // namespace Engine
