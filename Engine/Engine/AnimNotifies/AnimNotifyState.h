#pragma once

// UAnimNotifyState: a window on an animation's timeline. Begin runs when playback enters it, Tick
// every update inside it, End when playback leaves it, jumps out of it or the play stops.

#include "CoreMinimal.h"
#include "Animation/AnimTypes.h"
#include "UObject/Object.h"

#include "AnimNotifyState.generated.h"

class UAnimSequenceBase;
class USkeletalMeshComponent;

UCLASS(Abstract, Blueprintable, EditInlineNew)
class UAnimNotifyState : public UObject
{
	GENERATED_BODY()

public:
	virtual void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference);
	virtual void NotifyTick(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float FrameDeltaTime, const FAnimNotifyEventReference& EventReference);
	virtual void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference);

	// The class name without its "AnimNotifyState_" prefix.
	virtual FString GetNotifyName() const;

	// The text an animation editor shows for the notify on its timeline; empty by default.
	virtual FString GetEditorComment() const { return FString(); }

	UWorld* GetWorld() const override;
};
