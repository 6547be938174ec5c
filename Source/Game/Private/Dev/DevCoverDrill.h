#pragma once

// ADevCoverDrill: the drill of the covers development map. After StartDelay seconds each AI pawn
// tagged UserTag claims the nearest free cover through the covers registry and walks to it; the
// cover takes it in. Then, every StepSeconds, the drill plays what the pawn's animations would
// report: the cover-state notify, a rise to shoot, the notify, hiding again, the notify, and the
// leave (a cover with a destructible asset loses it, the others are left on request), ended by the
// notify. It logs every cover state, each claim and the registry's free and occupied points.
// The group part: after GroupStartDelay the pawns tagged GroupUserTag (one group) take the player
// as their target, which asks their leader for sectors of the ring round it, and turn aggressive,
// their leader's attack stagger starting them one after another. The player gets the target points
// of PlayerTargetPoints and each member is given its point by its own type. Every member walks to
// the middle of its sector, kept inside its active fight areas; the first member claims the nearest
// free cover on the way and, once in it, is sent to the most proper linked cover and walks there
// until that cover takes it in. It logs sectors, states, fight areas and cover moves.

#include "CoreMinimal.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/TargetPointComponent.h"
#include "AI/CircleSector.h"
#include "Characters/Components/AI/AIEnums.h"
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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	FName GroupUserTag = TEXT("GroupUser");

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float GroupStartDelay = 1.0f;

	// How far from the player a member stands in its sector.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float SectorRadius = 700.0f;

	// The player's target points, by attacker type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	TArray<FTargetPointsElement> PlayerTargetPoints;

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

	struct FMember
	{
		TWeakObjectPtr<APawn> Pawn;
		TWeakObjectPtr<UCoverComponent> Claimant;
		TWeakObjectPtr<ACover> Cover;
		// The linked cover it was sent to, until the cover takes it in.
		TWeakObjectPtr<ACover> MovingTo;
		FCircleSector LoggedSector;
		int32 LoggedAreas = 0;
		bool bLoggedInCover = false;
		int32 CoverStep = 0;
		double NextCoverStepTime = 0.0;
		double NextSectorRequestTime = 0.0;
		ECoverActionState LoggedCoverState = ECoverActionState::NONE;
	};

	void Start();
	void RunStep(FUser& User);
	void ReportRegistry(const TCHAR* Moment) const;
	// The nearest free cover to Pawn, claimed through the registry; null when none is free.
	ACover* ClaimNearestCover(APawn& Pawn, UCoverComponent& Claimant) const;
	void StartGroup();
	void TickMember(FMember& Member, APawn& Player, double Now);
	// Side change, the animation's end, the move to the most proper linked cover and, where it
	// changes side first, that change's end.
	void RunCoverStep(FMember& Member, double Now);

	TArray<FUser> Users;
	TArray<FMember> Members;
	bool bStarted = false;
	bool bGroupStarted = false;
};
