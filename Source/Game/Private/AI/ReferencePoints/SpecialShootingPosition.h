#pragma once

// ASpecialShootingPosition: a reference point to shoot from in the open: its own list of cones,
// the team types allowed to use it and whether its claimant may crouch there. Kept in the
// special-shooting-position registry from its start of play until its end or deactivation.

#include "CoreMinimal.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/ReferencePoints/ShootStyleData.h"
#include "Characters/Components/AI/AIEnums.h"

#include "SpecialShootingPosition.generated.h"

UCLASS(Blueprintable)
class ASpecialShootingPosition : public AReferencePointOnMap
{
	GENERATED_BODY()

public:
	ASpecialShootingPosition(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	void UpdateShootCones() override;
	void SetInPointState(APawn* Pawn, bool bInPoint) override;
	void ClaimForPawn(APawn* Pawn) override;
	bool CanBeReleasedByWaypointSystem() const override;
	void SetActive(bool bActive) override;

	// An empty list allows every team type.
	bool IsAITypeAllowed(EAITeamIdByType TeamType) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	TArray<FShootStyleData> DesiredShootStyleDatas;

	// Side flags for the level designer; the position logic does not read them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bFrontSide = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bRightSide = false;
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bLeftSide = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	TArray<EAITeamIdByType> AcceptedTeamTypes;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReferencePoint")
	bool bAllowToCrouch = true;
};
