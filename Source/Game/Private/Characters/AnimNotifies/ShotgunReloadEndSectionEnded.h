#pragma once

// UShotgunReloadEndSectionEnded: placed at the end of the reload's "End" section: the shotgun's
// reload is finished.

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShotgunReloadEndSectionEnded.generated.h"

UCLASS()
class UShotgunReloadEndSectionEnded : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	FString GetEditorComment() const override { return TEXT("Notify the end of End Section of Montage"); }
};
