/*
 * Looks the RectTransform up anew on each call instead of keeping a pointer.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace Orvane::Platform {

RectTransform* Graphic::rectTransform() const { return GetComponent<RectTransform>(); }

}  // namespace Orvane::Platform
