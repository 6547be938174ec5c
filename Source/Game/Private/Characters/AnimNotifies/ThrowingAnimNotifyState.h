#pragma once

// UThrowingAnimNotifyState: the window of a throwing animation in which the thrower throws; when
// it closes, the throw is finalised.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotifyState.h"

#include "ThrowingAnimNotifyState.generated.h"

class UThrowerComponent;

UCLASS(meta = (DisplayName = "Throwing"))
class UThrowingAnimNotifyState : public UAnimNotifyState
{
	GENERATED_BODY()

public:
	void NotifyBegin(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, float TotalDuration, const FAnimNotifyEventReference& EventReference) override;
	void NotifyEnd(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

private:
	// The thrower the open window set throwing.
	TWeakObjectPtr<UThrowerComponent> Thrower;
};
