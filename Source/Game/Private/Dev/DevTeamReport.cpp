#include "Dev/DevTeamReport.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevTeams, Log, All);

namespace DevTeamReportPrivate
{
// The team as the game names it; a number the game does not name is shown as one.
FString TeamName(const APawn& Pawn)
{
	const IGenericTeamAgentInterface* Agent = Cast<IGenericTeamAgentInterface>(Pawn.GetController());
	if (!Agent)
	{
		Agent = Cast<IGenericTeamAgentInterface>(&Pawn);
	}
	if (!Agent)
	{
		return TEXT("none");
	}
	const uint8 Id = Agent->GetGenericTeamId().GetId();
	const UEnum* Teams = StaticEnum<EAITeamIdByType>();
	const FString Name = Teams ? Teams->GetNameStringByValue(Id) : FString();
	return Name.IsEmpty() ? FString::FromInt(Id) : Name;
}

const TCHAR* AttitudeName(ETeamAttitude::Type Attitude)
{
	switch (Attitude)
	{
	case ETeamAttitude::Friendly:
		return TEXT("Friendly");
	case ETeamAttitude::Hostile:
		return TEXT("Hostile");
	default:
		return TEXT("Neutral");
	}
}
}

void ADevTeamReport::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &ADevTeamReport::Report);
	}
}

void ADevTeamReport::Report()
{
	using namespace DevTeamReportPrivate;
	TArray<APawn*> Pawns;
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		Pawns.Add(*It);
	}
	Pawns.Sort([](const APawn& A, const APawn& B) { return A.GetName() < B.GetName(); });
	for (const APawn* Pawn : Pawns)
	{
		const AController* Controller = Pawn->GetController();
		UE_LOG(LogDevTeams, Display, TEXT("%s is on team %s, possessed by %s"), *Pawn->GetName(), *TeamName(*Pawn),
			Controller ? *Controller->GetName() : TEXT("nobody"));
	}
	for (const APawn* Pawn : Pawns)
	{
		for (const APawn* Other : Pawns)
		{
			if (Other != Pawn)
			{
				UE_LOG(LogDevTeams, Display, TEXT("%s towards %s: %s"), *Pawn->GetName(), *Other->GetName(),
					AttitudeName(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Pawn, Other)));
			}
		}
	}
}
