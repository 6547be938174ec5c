/*
 * Builds force feedback settings from the notify's properties and plays the effect on the first
 * local player's controller. It does nothing while no controller is in use or no local player
 * exists.
 */
#include "Characters/AnimNotifies/ShakeGamepadAnimNotify.h"

#include "Components/SkeletalMeshComponent.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/ForceFeedbackEffect.h"
#include "GameFramework/ForceFeedbackParameters.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Menus/MenuUserWidget.h"

void UShakeGamepadAnimNotify::Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference)
{
	Super::Notify(MeshComp, Animation, EventReference);
	if (!MeshComp || !GEngine || !UMenuUserWidget::IsUsingController())
	{
		return;
	}
	// The player is found through the world, not through the mesh's owner, so an animation on
	// another actor can rumble the pad too.
	APlayerController* PlayerController = GEngine->GetFirstLocalPlayerController(MeshComp->GetWorld());
	if (!PlayerController)
	{
		return;
	}
	FForceFeedbackParameters Parameters;
	// With no tag, the effect does not replace one that is already playing.
	Parameters.Tag = NAME_None;
	Parameters.bLooping = bLooping;
	Parameters.bIgnoreTimeDilation = bIgnoreTimeDilation;
	Parameters.bPlayWhilePaused = bPlayWhilePaused;
	PlayerController->ClientPlayForceFeedback(ShakeFeedbackEffect, Parameters);
}
