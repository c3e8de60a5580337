#include "platform/resources/PlatformComponents.h"

#include "platform/audio/AudioComponents.h"
#include "platform/behavior/BehaviorTree.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/PresentationComponents.h"
#include "platform/resources/ComponentRegistry.h"

namespace platform {

void RegisterPlatformComponents() {
    auto& registry = ComponentRegistry::Instance();
    registry.Register<Rigidbody2D>("Rigidbody2D")
        .Enum("bodyType", &Rigidbody2D::SetBodyType,
              {{"Dynamic", RigidbodyType2D::Dynamic},
               {"Kinematic", RigidbodyType2D::Kinematic},
               {"Static", RigidbodyType2D::Static}})
        .Field("gravityScale", &Rigidbody2D::SetGravityScale)
        .Field("fixedRotation", &Rigidbody2D::SetFixedRotation)
        .Field("simulated", &Rigidbody2D::SetSimulated);
    registry.Register<BoxCollider2D>("BoxCollider2D")
        .Field("size", &BoxCollider2D::SetSize)
        .Field("offset", &BoxCollider2D::SetOffset)
        .Field("isTrigger", &BoxCollider2D::SetIsTrigger);
    registry.Register<BehaviorTree>("BehaviorTree").Field("tree", &BehaviorTree::SetTree, ResourceKind::Tree);
    RegisterAudioComponents();
    RegisterPresentationComponents();
    // The presentation fields read plain text, so what that text names is stated here, where
    // the engine layer's registration is complete.
    registry.MarkResourceField("Animator", "controller", ResourceKind::Animator);
    registry.MarkResourceField("SpriteRenderer", "sprite", ResourceKind::Picture);
    registry.MarkResourceField("Image", "sprite", ResourceKind::Picture);
    for (const char* field : {"highlightedSprite", "pressedSprite", "disabledSprite"}) {
        registry.MarkResourceField("Button", field, ResourceKind::Picture);
    }
    registry.MarkResourceField("TextMesh", "font", ResourceKind::Font);
    registry.MarkResourceField("Text", "font", ResourceKind::Font);
}

}  // namespace platform
