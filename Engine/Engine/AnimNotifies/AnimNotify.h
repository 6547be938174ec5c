#pragma once

// UAnimNotify: an object placed on an animation's timeline; Notify runs when a playing animation
// reaches its time. One object is shared by every play of its animation.

#include "CoreMinimal.h"
#include "Animation/AnimTypes.h"
#include "UObject/Object.h"

#include "AnimNotify.generated.h"

class UAnimSequenceBase;
class USkeletalMeshComponent;

UCLASS(Abstract, Blueprintable, EditInlineNew)
class UAnimNotify : public UObject
{
	GENERATED_BODY()

public:
	virtual void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference);

	// The name shown on the timeline: the class name without its "AnimNotify_" prefix.
	virtual FString GetNotifyName() const;

	// The text an animation editor shows for the notify on its timeline; empty by default.
	virtual FString GetEditorComment() const { return FString(); }

	UWorld* GetWorld() const override;
};
