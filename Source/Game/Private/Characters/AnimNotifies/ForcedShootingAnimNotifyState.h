#pragma once

// UForcedShootingAnimNotifyState: an AI pawn fires the named weapon components for the length of
// the window, aiming straight ahead of them (a scripted burst inside an animation). In any world;
// pawns without the game's AI controller are left alone.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "Weapons/Firearms/RifleParameters.h"

#include "ForcedShootingAnimNotifyState.generated.h"

UCLASS()
class UForcedShootingAnimNotifyState : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	EShootingType ShootingType = EShootingType::VE_Automatic;

	// Each name picks one weapon component of the pawn (the first one when no component has it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Shooting")
	TArray<FName> WeaponComponentNames;
};
