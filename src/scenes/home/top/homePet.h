// The pet's life on the home screen: its egg, its hatching, its words and its meals.
#pragma once

#include "control/petMotion.h"
#include "rules/petLife.h"

namespace torvela {

class HomePet {
public:
    /// Puts the pet and its speech balloon into the room. `touched` learns of every touch that it answers.
    HomePet(Scene& scene, const Box& room, const Box& balloon, Action touched);

    /// Brings it to life. The lock opens at once, or after a hatching.
    void start();
    /// Feeds it one piece, if there is one. The lock opens when all that follows from that is over.
    void feed();
    void hideBalloon() { m_balloon->hide(); }

private:
    void addPlayers(const Box& square);
    void addBalloon(const Box& box);
    void speak();
    void hatch();
    void greet();
    void checkForPrizes();

    Scene& m_scene;
    PetVisit m_visit;
    Action m_touched;
    Picture* m_egg = nullptr;
    AnimationObject* m_idle = nullptr;
    AnimationObject* m_eat = nullptr;
    AnimationObject* m_clouds = nullptr;
    Node* m_balloon = nullptr;
    Text* m_word = nullptr;
};

} // namespace torvela
