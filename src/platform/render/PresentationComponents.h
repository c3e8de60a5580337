#pragma once

namespace platform {

// Makes what is drawn known to templates by class name, with their editor values:
//   Animator (controller, speed, useUnscaledTime), SpriteRenderer, ParticleSystem,
//   TrailRenderer, TextMesh, Camera, CameraFollower, ParallaxLayer, CameraPanner, and the
//   screen UI: RectTransform, Canvas, CanvasGroup, Image, Text, Button, RatioFitter.
// Call once at start-up; safe to call again.
void RegisterPresentationComponents();

}  // namespace platform
