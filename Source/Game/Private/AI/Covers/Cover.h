#pragma once

// ACover: a reference point behind which one AI pawn hides and from whose sides it shoots: its
// area and hide-location boxes, the sides it can be used from with their cones, its linked left
// and right covers and an optional destructible asset whose end switches the cover off. Kept in
// the covers registry.

#include "CoreMinimal.h"
#include "AI/Covers/ApproachConeDirection.h"
#include "AI/Covers/CoverDirection.h"
#include "AI/Covers/CoverShootStyleData.h"
#include "AI/Covers/CoverType.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "Engine/HitResult.h"

#include "Cover.generated.h"

class UPrimitiveComponent;

UCLASS(Blueprintable)
class ACover : public AReferencePointOnMap
{
	GENERATED_BODY()

public:
	ACover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	// Takes in a pawn coming over from a linked cover once it stops getting closer.
	void Tick(float DeltaSeconds) override;

	void SetInPointState(APawn* Pawn, bool bInPoint) override;
	void ClaimForPawn(APawn* Pawn) override;
	void OnOccupied(APawn* Pawn) override;
	void OnReleased() override;
	bool CanBeReleasedByWaypointSystem() const override;
	void SetActive(bool bActive) override;
	void UpdateShootCones() override;

	// Something static blocks the line from the hide location to where the occupant would aim.
	bool IsHideLocationCoveredFrom(const AActor* Target) const;

	UFUNCTION()
	void OnCoverAreaBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
		bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION()
	void OnCoverAreaEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);
	UFUNCTION()
	void OnCoverAssetDeath(APawn* Pawn);
	UFUNCTION()
	void OnCoverAssetDestroyed(AActor* DestroyedActor);

	const TArray<AActor*>& GetActorsInCoverArea() const { return ActorsInCoverArea; }
	// A pawn moving here from a linked cover (set by its cover component).
	void SetOccupantIncoming(bool bIncoming) { bOccupantIncoming = bIncoming; }
	bool IsOccupantIncoming() const { return bOccupantIncoming; }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<UBoxComponent> BoxCoverArea;

	// Where the pawn hides and where sight tests start.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Cover")
	TObjectPtr<UBoxComponent> BoxHideLocation;

	// Linked covers, held weakly: a neighbour gone from the level never dangles here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TWeakObjectPtr<ACover> RightCover;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TWeakObjectPtr<ACover> LeftCover;

	// Its death or destruction switches the cover off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	TObjectPtr<AActor> CoverAsset = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bLeftSide = true;

	// Crouch covers only.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bFrontSide = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bRightSide = true;

	// Editable flag; the cover logic does not read it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bUseCoverAnims = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	EApproachConeDirection ApproachCoverDirection = EApproachConeDirection::AUTO;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverDirection LeaveCoverStyle = ECoverDirection::FRONT;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	ECoverType CoverType = ECoverType::CROUCH;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootStyleData LeftShootData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootStyleData RightShootData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	FCoverShootStyleData FrontShootData;

private:
	TArray<AActor*> ActorsInCoverArea;
	float IncomingClosestDistanceSquared = TNumericLimits<float>::Max();
	bool bOccupantIncoming = false;
};
