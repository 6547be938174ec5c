// The aggressive activity manager on AI pawns in the game world: shooting tokens handed out by
// target each tick (members in the open first, nearest first, only once the target reports more
// aggressors than the limit), registration, and the global dodge cooldown on the world's timers.

#include "AIPawnFixture.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIShootingControlComponent.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/AICoverControlComponent.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "AI/AggressorsInterface.h"
#include "Characters/Components/AI/DodgeComponent.h"

namespace AggressiveActivityTestsPrivate
{
class FAggressiveActivityTest : public FAIPawnTest
{
protected:
	void SetUp() override
	{
		FAIPawnTest::SetUp();
		Manager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(World->GetWorld());
		ASSERT_NE(Manager, nullptr);
	}

	// An enemy AI at Distance from the player aiming at it, optionally holding a reference point,
	// registered with the manager.
	ABaseAIController* AddMember(double Distance, bool bInReferencePoint = false)
	{
		AAIPawnTestCharacter* Pawn = SpawnAI(EAITeamIdByType::ENEMY_AI, GetPlayer()->GetActorLocation() + FVector(Distance, 0.0, 0.0));
		ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
		if (!Controller)
		{
			return nullptr;
		}
		if (bInReferencePoint)
		{
			UCoverComponent* Cover = NewObject<UCoverComponent>(Pawn);
			Cover->RegisterComponent();
			Cover->bIsInReferencePoint = true;
			UAICoverControlComponent* CoverControl = NewObject<UAICoverControlComponent>(Controller);
			CoverControl->RegisterComponent();
			CoverControl->ConfigureForPawn(Pawn);
		}
		Controller->SetForcedTarget(GetPlayer(), 100.f, false);
		Manager->AddAggressiveMember(Controller);
		return Controller;
	}

	// The player's controller reports Count aggressors.
	void ReportAggressors(int32 Count)
	{
		IAggressorsInterface* Aggressors = Cast<IAggressorsInterface>(GetPlayer()->GetController());
		ASSERT_NE(Aggressors, nullptr);
		for (int32 Index = 0; Index < Count; ++Index)
		{
			Aggressors->AddAggressor(World->Spawn<AAIPawnTestTeamPawn>(AAIPawnTestTeamPawn::StaticClass(), FTransform(FVector(0.0, 5000.0 + 200.0 * Index, 100.0))));
		}
	}

	static bool HasToken(const ABaseAIController* Controller) { return Controller->AIShootingControlComponent->bHasShootingToken; }

	UAIAggressiveActivityManager* Manager = nullptr;
};
} // namespace AggressiveActivityTestsPrivate

using namespace AggressiveActivityTestsPrivate;

TEST_F(FAggressiveActivityTest, TokensGoToMembersInTheOpenNearestFirstOnceAggressorsExceedTheLimit)
{
	EXPECT_FALSE(GetDefault<UAIAggressiveActivityManager>()->bLimitShootingAI);
	EXPECT_EQ(GetDefault<UAIAggressiveActivityManager>()->MaximumShootingTokensAgainstTarget, 3);
	EXPECT_FLOAT_EQ(GetDefault<UAIAggressiveActivityManager>()->GlobalDodgeCooldown, 5.f);
	EXPECT_EQ(GetDefault<UAIAggressiveActivityManager>()->EQSPreferences.ShortAttackDistance, EEQSUnwantedPointsPreference::Default);

	// Registered out of distance order; the nearest one holds a cover.
	ABaseAIController* Far = AddMember(1400.0);
	ABaseAIController* InCover = AddMember(300.0, true);
	ABaseAIController* Near = AddMember(500.0);
	ABaseAIController* Middle = AddMember(900.0);
	ABaseAIController* Farthest = AddMember(1800.0);
	ASSERT_TRUE(Far && InCover && Near && Middle && Farthest);
	ASSERT_EQ(Near->GetTargetCharacter(), GetPlayer());
	ReportAggressors(6);

	World->Step();
	EXPECT_TRUE(HasToken(Far)) << "limit off: nothing is touched";
	EXPECT_TRUE(HasToken(Farthest));

	Manager->bLimitShootingAI = true;
	World->Step();
	EXPECT_TRUE(HasToken(Near));
	EXPECT_TRUE(HasToken(Middle));
	EXPECT_TRUE(HasToken(Far));
	EXPECT_FALSE(HasToken(Farthest)) << "the fourth in the open";
	EXPECT_FALSE(HasToken(InCover)) << "served after every member in the open, though nearest";
	const TArray<FAggressiveMemberRecord>& Records = Manager->GetAggressiveMembers();
	ASSERT_EQ(Records.Num(), 5);
	EXPECT_FALSE(Records[4].bHasShootingToken) << "the record keeps the decision too";
	EXPECT_NE(Records[1].CoverControl, nullptr);
	EXPECT_EQ(Records[0].CoverControl, nullptr);

	// Leaving the cover puts it first in the queue.
	InCover->FindComponentByClass<UAICoverControlComponent>()->GetCoverComponent()->bIsInReferencePoint = false;
	World->Step();
	EXPECT_TRUE(HasToken(InCover));
	EXPECT_FALSE(HasToken(Far));

	// With a quota of 0 nobody fires.
	Manager->MaximumShootingTokensAgainstTarget = 0;
	World->Step();
	for (const ABaseAIController* Controller : {Far, InCover, Near, Middle, Farthest})
	{
		EXPECT_FALSE(HasToken(Controller));
	}

	// Switching the limit off leaves the flags as the last tick wrote them.
	Manager->bLimitShootingAI = false;
	Manager->MaximumShootingTokensAgainstTarget = 3;
	World->Step();
	EXPECT_FALSE(HasToken(Near));
}

TEST_F(FAggressiveActivityTest, AtOrUnderTheLimitEveryMemberFiresAndAMemberWithoutTargetKeepsItsFlag)
{
	ABaseAIController* A = AddMember(400.0);
	ABaseAIController* B = AddMember(600.0);
	ABaseAIController* C = AddMember(800.0);
	ABaseAIController* D = AddMember(1000.0);
	ASSERT_TRUE(A && B && C && D);
	// The members count among the player's aggressors once they aim at it.
	const int32 Aggressors = Cast<IAggressorsInterface>(GetPlayer()->GetController())->GetAggressors().Num();
	ASSERT_GE(Aggressors, 4);
	Manager->bLimitShootingAI = true;
	Manager->MaximumShootingTokensAgainstTarget = static_cast<uint8>(Aggressors);
	World->Step();
	for (const ABaseAIController* Controller : {A, B, C, D})
	{
		EXPECT_TRUE(HasToken(Controller)) << "as many aggressors as the limit: nothing is counted";
	}

	ReportAggressors(1);
	World->Step();
	EXPECT_TRUE(HasToken(C));
	EXPECT_TRUE(HasToken(D)) << "the limit still covers every member";
	Manager->MaximumShootingTokensAgainstTarget = 3;
	World->Step();
	EXPECT_FALSE(HasToken(D));

	// A member that lost its target is skipped: its flag stays as it was.
	D->AITargetsComponent->ClearTargets();
	ASSERT_EQ(D->GetTargetCharacter(), nullptr);
	Manager->MaximumShootingTokensAgainstTarget = 10;
	World->Step();
	EXPECT_TRUE(HasToken(A));
	EXPECT_FALSE(HasToken(D));
}

TEST_F(FAggressiveActivityTest, RegistrationIsOnceAndMembersLeaveOnDeathAndControllerChange)
{
	Manager->OnAggressiveMemberAdded.AddDynamic(Listener, &UAIPawnTestListener::OnMemberAdded);
	Manager->OnAggressiveMemberRemoved.AddDynamic(Listener, &UAIPawnTestListener::OnMemberRemoved);

	ABaseAIController* Member = AddMember(500.0);
	ASSERT_NE(Member, nullptr);
	Manager->AddAggressiveMember(Member);
	EXPECT_EQ(Manager->GetAggressiveMembers().Num(), 1);
	EXPECT_EQ(Listener->MembersAdded, 1) << "a second registration broadcasts nothing";

	// Unregistering a controller that never joined still tells the listeners.
	AAIPawnTestCharacter* Stranger = SpawnAI(EAITeamIdByType::ENEMY_AI, FVector(0.0, 900.0, 100.0));
	const int32 RemovedBefore = Listener->MembersRemoved;
	Manager->RemoveAggressiveMember(Cast<AAIController>(Stranger->GetController()));
	EXPECT_EQ(Listener->MembersRemoved, RemovedBefore + 1);
	EXPECT_EQ(Manager->GetAggressiveMembers().Num(), 1);

	// A new controller for the pawn takes it out.
	APawn* Pawn = Member->GetPawn();
	AController* Other = World->Spawn<AController>(AAIPawnTestController::StaticClass());
	Other->Possess(Pawn);
	EXPECT_EQ(Manager->GetAggressiveMembers().Num(), 0);
	EXPECT_GE(Listener->MembersRemoved, RemovedBefore + 2);
}

TEST_F(FAggressiveActivityTest, TheGlobalDodgeCooldownRunsFromTheLastDodge)
{
	ABaseAIController* First = AddMember(500.0);
	ABaseAIController* Second = AddMember(700.0);
	ASSERT_TRUE(First && Second);
	// Dodge components bound at registration only: register again after adding them.
	UDodgeComponent* FirstDodge = NewObject<UDodgeComponent>(First);
	FirstDodge->RegisterComponent();
	UDodgeComponent* SecondDodge = NewObject<UDodgeComponent>(Second);
	SecondDodge->RegisterComponent();
	UDodgeComponent* Unregistered = NewObject<UDodgeComponent>(First);
	Manager->RemoveAggressiveMember(First);
	Manager->RemoveAggressiveMember(Second);
	Unregistered->RegisterComponent();
	Unregistered->OnDodgeActivated.Broadcast(Unregistered);
	EXPECT_TRUE(Manager->bGlobalDodgeAvailable) << "a dodge of an AI that is not aggressive starts nothing";
	Unregistered->DestroyComponent();
	Manager->AddAggressiveMember(First);
	Manager->AddAggressiveMember(Second);

	FirstDodge->OnDodgeActivated.Broadcast(FirstDodge);
	EXPECT_FALSE(Manager->bGlobalDodgeAvailable);
	World->AdvanceSeconds(2.0);
	SecondDodge->OnDodgeActivated.Broadcast(SecondDodge);
	EXPECT_EQ(Manager->GetLastDodgeComponent(), SecondDodge);
	World->AdvanceSeconds(4.9);
	EXPECT_FALSE(Manager->bGlobalDodgeAvailable) << "restarted by the second dodge";
	World->AdvanceSeconds(0.2);
	EXPECT_TRUE(Manager->bGlobalDodgeAvailable);

	// A cooldown that is not positive starts no timer: dodging stays unavailable.
	Manager->GlobalDodgeCooldown = 0.f;
	FirstDodge->OnDodgeActivated.Broadcast(FirstDodge);
	World->AdvanceSeconds(10.0);
	EXPECT_FALSE(Manager->bGlobalDodgeAvailable);
}
