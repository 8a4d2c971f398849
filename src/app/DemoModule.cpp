// The code module that the demo "module" loads. It exports its class in the way that DLLLoader.h describes.

namespace GameBase {

class TestClass {
public:
    int Show() const { return m_Answer; }

private:
    int m_Answer = 42;
};

} // namespace GameBase

extern "C" {

void* GameBase_TestClass_New()
{
    return new GameBase::TestClass;
}

void GameBase_TestClass_Delete(void* instance)
{
    delete static_cast<GameBase::TestClass*>(instance);
}

int GameBase_TestClass_Show(void* instance)
{
    return static_cast<GameBase::TestClass*>(instance)->Show();
}
}
