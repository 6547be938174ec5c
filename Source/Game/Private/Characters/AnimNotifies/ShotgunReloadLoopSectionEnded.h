#pragma once

// UShotgunReloadLoopSectionEnded: placed at the end of the reload's "Loop" section. While shells
// are still to go in the loop repeats; once the last one is in, both reload montages jump to "End".

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShotgunReloadLoopSectionEnded.generated.h"

UCLASS()
class UShotgunReloadLoopSectionEnded : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	FString GetEditorComment() const override { return TEXT("Notify the end of the Loop Section"); }
};
