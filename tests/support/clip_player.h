#pragma once
// An animation player with empty one-second clips of the given names, for tests that only
// look at which clip plays. Nothing plays on its own.
#include <initializer_list>
#include <memory>

#include "engine/anim/animation.h"
#include "engine/anim/animation_clip.h"
#include "engine/core/game_object.h"

inline engine::Animation* PlayerWith(engine::GameObject* go,
                                     std::initializer_list<const char*> clips) {
    auto* player = go->AddComponent<engine::Animation>();
    player->playAutomatically = false;
    for (const char* name : clips) {
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->name = name;
        clip->length = 1.0f;
        player->AddClip(clip);
    }
    return player;
}
