#include "Dev/DevCoverDrill.h"

#include "AI/Covers/Cover.h"
#include "AI/ReferencePoints/ReferencePointsManager.h"
#include "Animation/AnimTypes.h"
#include "Characters/AnimNotifies/CoverUpdateStateAnimNotify.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/Pawn.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevCoverDrill, Log, All);

namespace DevCoverDrillPrivate
{
const TCHAR* StateName(ECoverActionState State)
{
	const UEnum* Enum = StaticEnum<ECoverActionState>();
	static FString Name;
	Name = Enum ? Enum->GetNameStringByValue(int64(State)) : FString::FromInt(int32(State));
	return *Name;
}

// What the pawn's animation reports when a cover transition ends.
void FireCoverStateNotify(APawn& Pawn)
{
	ACharacter* Character = Cast<ACharacter>(&Pawn);
	if (!Character || !Character->GetMesh())
	{
		return;
	}
	UCoverUpdateStateAnimNotify* Notify = NewObject<UCoverUpdateStateAnimNotify>();
	Notify->bShouldDeduceNewState = true;
	Notify->Notify(Character->GetMesh(), nullptr, FAnimNotifyEventReference());
}
}

ADevCoverDrill::ADevCoverDrill(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevCoverDrill::ReportRegistry(const TCHAR* Moment) const
{
	const FCoversManager& Covers = FReferencePointsManager::GetCovers();
	UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s, %s: covers registry %d free, %d occupied, %d in use"), GetWorld()->GetTimeSeconds(), Moment,
		Covers.FreePoints.Num(), Covers.OccupiedPoints.Num(), Covers.ActiveCoverUsers.Num());
}

void ADevCoverDrill::Start()
{
	ReportRegistry(TEXT("start"));
	FCoversManager& Covers = FReferencePointsManager::GetCovers();
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		APawn* Pawn = *It;
		UCoverComponent* Claimant = Pawn->ActorHasTag(UserTag) ? Pawn->FindComponentByClass<UCoverComponent>() : nullptr;
		if (!Claimant)
		{
			continue;
		}
		Claimant->OnActionStateChanged.AddUniqueDynamic(this, &ADevCoverDrill::OnActionStateChanged);
		// The nearest free cover, as a claiming task would query it.
		ACover* Nearest = nullptr;
		double NearestDistance = TNumericLimits<double>::Max();
		for (const TWeakObjectPtr<AReferencePointOnMap>& Point : Covers.FreePoints)
		{
			ACover* Cover = Cast<ACover>(Point.Get());
			const double Distance = Cover ? FVector::DistSquared(Cover->GetActorLocation(), Pawn->GetActorLocation()) : 0.0;
			if (Cover && Distance < NearestDistance)
			{
				Nearest = Cover;
				NearestDistance = Distance;
			}
		}
		if (!Nearest)
		{
			UE_LOG(LogDevCoverDrill, Warning, TEXT("%s finds no free cover"), *Pawn->GetName());
			continue;
		}
		AReferencePointOnMap* Claimed = Covers.OccupyPointAtLocation(FReferencePointsManager::GetPointLocation(Nearest), Pawn);
		if (Claimed != Nearest)
		{
			continue;
		}
		Claimant->SetApproachInProgress(true, Nearest);
		UE_LOG(LogDevCoverDrill, Display, TEXT("%s claims %s (%s cover, %d cones)"), *Pawn->GetName(), *Nearest->GetName(),
			Nearest->CoverType == ECoverType::STAND ? TEXT("stand") : TEXT("crouch"), Nearest->GetShootCones().Num());
		Users.Add({Pawn, Claimant, Nearest});
	}
	ReportRegistry(TEXT("claimed"));
}

void ADevCoverDrill::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	const double Now = GetWorld()->GetTimeSeconds();
	if (!bStarted)
	{
		if (Now >= StartDelay)
		{
			bStarted = true;
			Start();
		}
		return;
	}
	for (FUser& User : Users)
	{
		APawn* Pawn = User.Pawn.Get();
		UCoverComponent* Claimant = User.Claimant.Get();
		ACover* Cover = User.Cover.Get();
		if (!Pawn || !Claimant)
		{
			continue;
		}
		if (User.Step == 0)
		{
			if (Claimant->IsInReferencePoint())
			{
				UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s is in %s"), Now, *Pawn->GetName(), Cover ? *Cover->GetName() : TEXT("its cover"));
				User.Step = 1;
				User.NextStepTime = Now + StepSeconds;
			}
			else if (Cover)
			{
				// Walks towards the cover until the cover takes it in.
				const FVector ToCover = (Cover->GetActorLocation() - Pawn->GetActorLocation()).GetSafeNormal2D();
				Pawn->AddMovementInput(ToCover, 1.0f);
			}
			continue;
		}
		if (Now >= User.NextStepTime && User.Step <= 7)
		{
			RunStep(User);
			User.NextStepTime = Now + StepSeconds;
		}
	}
}

void ADevCoverDrill::RunStep(FUser& User)
{
	APawn* Pawn = User.Pawn.Get();
	UCoverComponent* Claimant = User.Claimant.Get();
	ACover* Cover = User.Cover.Get();
	switch (User.Step)
	{
	case 2:
		Claimant->ShootFromCover();
		break;
	case 4:
		Claimant->HideInCover();
		break;
	case 6:
		if (Cover && Cover->CoverAsset)
		{
			UE_LOG(LogDevCoverDrill, Display, TEXT("%s is destroyed"), *Cover->CoverAsset->GetName());
			Cover->CoverAsset->Destroy();
		}
		else
		{
			Claimant->LeaveReferencePoint();
		}
		ReportRegistry(TEXT("leaving"));
		break;
	default:
		DevCoverDrillPrivate::FireCoverStateNotify(*Pawn);
		break;
	}
	if (User.Step == 7)
	{
		ReportRegistry(TEXT("left"));
	}
	++User.Step;
}

void ADevCoverDrill::OnActionStateChanged(ECoverActionState NewState)
{
	// The announcement does not say whose it is: the user whose state it is and who has not told
	// it yet.
	for (FUser& User : Users)
	{
		const UCoverComponent* Claimant = User.Claimant.Get();
		if (Claimant && Claimant->GetCoverState() == NewState && User.LoggedState != NewState)
		{
			User.LoggedState = NewState;
			UE_LOG(LogDevCoverDrill, Display, TEXT("%.1f s: %s cover state %s (%s)"), GetWorld()->GetTimeSeconds(), *User.Pawn->GetName(),
				DevCoverDrillPrivate::StateName(NewState), Claimant->HasReferencePoint() ? TEXT("holds its cover") : TEXT("no cover"));
			return;
		}
	}
}
