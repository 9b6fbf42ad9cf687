// The completion screen, when the grade's last lesson has been answered.

#include "control/furniture.h"
#include "scenes/scenes.h"

namespace torvela {
namespace {

// Any touch on the full-screen picture leads to the top screen. After didShow() a short wait
// starts the jingle, and only when that has ended does the prompt appear and the lock open.
class Finish : public SceneAt<route::finish> {
public:
    using SceneAt::SceneAt;

    void create() override
    {
        add<Picture>(screen, "finish_BG.png", Fit::cover).onTouch(pressing(soundTable::btnGo, [this] {
            leaveFor(route::top{});
        }));
        // Kept because the jingle's end callback shows it, long after create() has returned.
        m_prompt = &addTapPrompt(*this);
    }

    void didShow() override
    {
        after(50, [this] { playJingle(); });
    }

private:
    void playJingle()
    {
        setBusy(false);
        control.play(Role::action, soundTable::pop2, *this, [this] {
            m_prompt->show();
            openLock();
        });
    }

    Node* m_prompt = nullptr;
};

} // namespace

Scene& makeScene(Node& parent, App& app, const route::finish& params)
{
    return parent.add<Finish>(app, params);
}

} // namespace torvela
