#pragma once

// ADevTeamReport: the report of the teams development map. Once the map has started it logs every
// pawn with its team and controller, then how each pawn regards every other one, as the level's AI
// manager answers; then, for each AI controller, whether its components run as one, the keys its
// tuning record wrote and whether its tree runs. Last it kills one enemy and logs why that AI is off.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"

#include "DevTeamReport.generated.h"

UCLASS()
class ADevTeamReport : public AActor
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

private:
	// On the first frame, when every placed pawn has been possessed.
	void Report();
	void ReportControllers(const TArray<APawn*>& Pawns);
	// The frame after the death.
	void ReportDeath();

	TWeakObjectPtr<APawn> Killed;
};
