#pragma once

// UShotgunReloadDefaultSectionEned: placed at the end of the shotgun reload's first section; the
// body's and the shotgun's reload montages go on into "Loop".

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShotgunReloadDefaultSectionEned.generated.h"

UCLASS()
class UShotgunReloadDefaultSectionEned : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	FString GetEditorComment() const override { return TEXT("Notify the end of Default Section"); }
};
