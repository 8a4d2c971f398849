#pragma once

#include <functional>
#include <string>

// Texts by key that a service may replace. Its callbacks may come on any thread, but never after it is destroyed.
class RemoteConfigProvider {
public:
    // With what stands in the way, or empty when the service can be used.
    using OnChecked = std::function<void(std::string problem)>;
    using OnFetched = std::function<void(bool isFetched)>;

    virtual ~RemoteConfigProvider() = default;

    virtual void CheckDependencies(OnChecked onChecked) = 0;
    virtual void SetDefault(const std::string& key, std::string value) = 0;
    // Asks the service itself, never a cache. What it gives is in force only after `ActivateFetched`.
    virtual void Fetch(OnFetched onFetched) = 0;
    virtual void ActivateFetched() = 0;
    virtual std::string GetValue(const std::string& key) const = 0;
};
