#pragma once

// ADevCoverDrill: the drill of the covers development map. After StartDelay seconds each AI pawn
// tagged UserTag claims the nearest free cover through the covers registry and walks to it; the
// cover takes it in. Then, every StepSeconds, the drill plays what the pawn's animations would
// report: the cover-state notify, a rise to shoot, the notify, hiding again, the notify, and the
// leave (a cover with a destructible asset loses it, the others are left on request), ended by the
// notify. It logs every cover state, each claim and the registry's free and occupied points.

#include "CoreMinimal.h"
#include "AI/Covers/CoverComponent.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevCoverDrill.generated.h"

class ACover;
class APawn;

UCLASS()
class ADevCoverDrill : public AActor
{
	GENERATED_BODY()

public:
	ADevCoverDrill(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName UserTag = TEXT("CoverUser");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StepSeconds = 1.0f;

	UFUNCTION()
	void OnActionStateChanged(ECoverActionState NewState);

private:
	struct FUser
	{
		TWeakObjectPtr<APawn> Pawn;
		TWeakObjectPtr<UCoverComponent> Claimant;
		TWeakObjectPtr<ACover> Cover;
		int32 Step = 0;
		double NextStepTime = 0.0;
		ECoverActionState LoggedState = ECoverActionState::NONE;
	};

	void Start();
	void RunStep(FUser& User);
	void ReportRegistry(const TCHAR* Moment) const;

	TArray<FUser> Users;
	bool bStarted = false;
};
