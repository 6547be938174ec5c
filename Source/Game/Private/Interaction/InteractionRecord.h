#pragma once

// FInteractionRecord: one character's staged interaction with an interactive object, from the
// start of the interaction until its end is completed.

#include "CoreMinimal.h"
#include "Camera/PlayerCameraManager.h"
#include "Math/Transform.h"
#include "UObject/WeakObjectPtrTemplates.h"

class USceneComponent;

enum class EInteractionRecordState : int32
{
	None = 0,
	BlendingIn = 1,
	Attached = 2,
	BlendingOut = 3,
};

struct FInteractionRecord
{
	// The character's root relative to AttachmentInCharacter, scale 1.
	FTransform RelativeOffset = FTransform::Identity;
	// Where the blend in starts: the root, turned to the control rotation when there is a controller.
	FTransform StartTransform = FTransform::Identity;
	TWeakObjectPtr<USceneComponent> AttachmentInCharacter;
	TWeakObjectPtr<USceneComponent> AttachmentInObject;
	float BlendTime = 0.f;
	float ElapsedTime = 0.f;
	int32 BlendFunc = VTBlend_Linear;
	float BlendExp = 0.f;
	EInteractionRecordState State = EInteractionRecordState::None;
	bool bChangeViewTargetToActor = false;
	bool bHasAttachmentInObject = false;
	bool bDisableOtherInteractions = false;
	bool bForceUncrouch = false;
};
