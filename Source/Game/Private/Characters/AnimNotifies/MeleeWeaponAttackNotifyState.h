#pragma once

// UMeleeWeaponAttackNotifyState: the damaging frames of an enemy's melee attack. The window opens
// the damaging shape of the enemy melee weapon held at its begin and closes that weapon at its end.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "MeleeWeaponAttackNotifyState.generated.h"

class AAIMeleeWeapon;

UCLASS()
class UMeleeWeaponAttackNotifyState : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

private:
	// The weapon the window opened; kept after the end.
	TWeakObjectPtr<AAIMeleeWeapon> MeleeWeapon;
};
