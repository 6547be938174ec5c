#pragma once

// UShotgunShellInserted: placed in the reload's "Loop" section where a shell goes in; the shotgun
// in the player's hands takes it (and ends the reload when it was the last one).

#include "CoreMinimal.h"
#include "AnimNotifies/AnimNotify.h"

#include "ShotgunShellInserted.generated.h"

UCLASS()
class UShotgunShellInserted : public UAnimNotify
{
	GENERATED_BODY()

public:
	void Notify(USkeletalMeshComponent* MeshComp, UAnimSequenceBase* Animation, const FAnimNotifyEventReference& EventReference) override;

	FString GetEditorComment() const override { return TEXT("A shell goes in"); }
};
