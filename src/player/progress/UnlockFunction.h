#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "player/progress/UnlockFunctionReference.h"
#include "player/save/IDataBase.h"

namespace Client {

// The player's progress toward each row of the unlock table.
class UnlockFunction : public IDataBase {
public:
    class ClientFunc : public IDataBase {
    public:
        ClientFunc() = default;
        ClientFunc(const UnlockFunctionReference* row, int value) : m_UnlockFuncRef(row), m_CurValue(value) {}

        void ReadData(SerializeReader& reader) override;
        void SaveData(SerializeWriter& writer) const override;

        const UnlockFunctionReference* UnlockFuncRef() const { return m_UnlockFuncRef; }
        UnlockFuncKind FuncKind() const { return m_UnlockFuncRef->GetUnlockKind(); }
        int CurValue() const { return m_CurValue; }
        bool CheckKind(UnlockFuncKind kind) const { return FuncKind() == kind; }
        bool CheckMode(UnlockMode mode) const { return m_UnlockFuncRef->GetUnlockMode() == mode; }
        bool IsOk() const;
        // Whether this event brings the entry forward.
        bool CheckValidity(UnlockMode mode, int value) const;
        void SetValue(int value);

    private:
        const UnlockFunctionReference* m_UnlockFuncRef = nullptr;
        int m_CurValue = 0;
    };

    void ReadData(SerializeReader& reader) override;
    void SaveData(SerializeWriter& writer) const override;

    // Completes a loaded record: one entry for each row, in table order, a row that the record lacks starting afresh.
    void Init();
    void Execute(UnlockMode mode, int value);
    // Open once any row of the kind is, wherever it stands, so that a row that a later package adds locks nothing
    // again; and every kind once every row is.
    bool CheckUnlock(UnlockFuncKind kind) const;
    // In table order.
    const std::vector<ClientFunc>& Entries() const { return m_FuncList; }

    Engine::Event<ClientFunc*> onUnlockFunction;

private:
    bool IsAllUnlocked() const;

    std::vector<ClientFunc> m_FuncList;
    int m_FinishCount = 0;
};

} // namespace Client
