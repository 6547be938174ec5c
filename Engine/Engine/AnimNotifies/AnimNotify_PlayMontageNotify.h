/*
 * Pairs a one-shot notify with a begin/end window, two unrelated classes that each carry a name
 * set on the placed instance and give it back as their display name.
 */
#pragma once

// The notify and notify window that report to the anim instance's OnPlayMontageNotifyBegin/End
// (and to the montage-play proxies listening there) under their NotifyName.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"
#include "AnimNotifies/AnimNotifyState.h"

#include "AnimNotify_PlayMontageNotify.generated.h"

UCLASS(EditInlineNew)
class UAnimNotify_PlayMontageNotify : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
	FString GetNotifyName() const override { return NotifyName.ToString(); }

	// Read as the identity of this placement, so two placements given the same name cannot be told
	// apart by it.
	UPROPERTY(EditAnywhere, Category = "Notify")
	FName NotifyName;
};

UCLASS(EditInlineNew)
class UAnimNotify_PlayMontageNotifyWindow : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	// Only the two edges are overridden; the per-update tick keeps the base class's behaviour.
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;
	FString GetNotifyName() const override { return NotifyName.ToString(); }

	UPROPERTY(EditAnywhere, Category = "Notify")
	FName NotifyName;
};
