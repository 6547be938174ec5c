#pragma once

// UGameplayScriptingFunctionLibrary: the calls level designers and story scripts use to drive
// gameplay in one step. Each finds its target, checks its class and forwards to the subsystem
// that owns the operation; a missing or mismatched target makes the call do nothing and return
// the neutral value. No state.

#include "CoreMinimal.h"
#include "Enemies/FriendlyAiAnimTypes.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Templates/SubclassOf.h"
#include "Weapons/RifleParameters.h"

#include "GameplayScriptingFunctionLibrary.generated.h"

class ACharacter;
class APawn;
class UALSAnimationPreset;
class UAnimSequenceBase;
class UWeaponComponent;

UCLASS()
class UGameplayScriptingFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// ---- Animation ----

	// A layered play on the NPC's locomotion anim instance under the preset's default object;
	// needs a preset class and an overlay or post-overlay animation. A zeroed record otherwise.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static FPlayAnimOnCharacterReturnValues PlayAnimationOnALSCharacter(ACharacter* NPC, TSubclassOf<UALSAnimationPreset> AnimationPreset,
		UAnimSequenceBase* OverlayAnim, UAnimSequenceBase* PostOverlayAnim, UAnimSequenceBase* BaseAnim, float BlendInTime, float BlendOutTime,
		bool bLoopAnimation, float BlendOutTriggerTime, ELayeredAnimationPriority AnimationPriority, float AnimationStartTime);

	// Plays the animation once on any character: as a layered overlay on the locomotion anim
	// instance, or else as the engine's dynamic montage in SlotName (the record then holds that
	// montage first).
	UFUNCTION(BlueprintCallable, Category = "Scripting|Animation")
	static FPlayAnimOnCharacterReturnValues PlayAnimationOnCharacter(ACharacter* NPC, UAnimSequenceBase* AnimationToPlay, FName SlotName,
		TSubclassOf<UALSAnimationPreset> AnimationPreset, float BlendInTime, float BlendOutTime, ELayeredAnimationPriority AnimationPriority);

	// ---- Forced shooting ----

	// An AI pawn shoots for Time seconds with its aim turned by GunOffset (its controller's fake
	// shooting); nothing for a pawn without an AI controller of the game.
	UFUNCTION(BlueprintCallable, Category = "Scripting|Shooting")
	static void SetForcedShootingWithGunOffset(APawn* Pawn, FRotator GunOffset, float Time, UWeaponComponent* WeaponComponent, bool bWaitForLookAt,
		EShootingType ShootingType);
};
