#pragma once

namespace Client {

class SerializeReader;
class SerializeWriter;

// Whatever is saved. A value is found only by its position, so `ReadData` must read exactly what `SaveData` writes,
// in the same order.
class IDataBase {
public:
    virtual ~IDataBase() = default;

    virtual void ReadData(SerializeReader& sr) = 0;
    virtual void SaveData(SerializeWriter& sw) const = 0;
};

} // namespace Client
