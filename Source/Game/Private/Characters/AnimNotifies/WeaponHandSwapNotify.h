#pragma once

// UWeaponHandSwapNotify: moves the held weapon from hand to hand during an animation: at the
// window's begin the weapon's mesh goes to one socket of the animating mesh, at its end to another.
// Only in game worlds; an editor preview moves nothing.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotifyState.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "WeaponHandSwapNotify.generated.h"

class AWeapon;

UCLASS()
class UWeaponHandSwapNotify : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName SocketToAttachAtNotifyBegin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName SocketToAttachAtNotifyEnd;

private:
	// The weapon held at the begin, between begin and end.
	TWeakObjectPtr<AWeapon> RememberedWeapon;
};
