#pragma once

// A crime scene on the investigation world: the scene 1000 units behind the player, its camera
// looking along +X at three clues 500 units away, straight ahead (Alpha, found by the trace), 30
// degrees left (Bravo, by the trace) and 30 degrees right (Charlie, by its distance to the screen
// centre). The zoom curve runs from 35 mm at 0.25 s to 70 mm at 0.75 s; the effect curves go from
// 0 to 1 over half a second into two parameter collections; the overlay is the fixture widget.

#include "CoreMinimal.h"
#include "CineCamera/CineCameraComponent.h"
#include "Curves/CurveFloat.h"
#include "InvestigationTestWorld.h"
#include "Interaction/InteractiveComponent.h"
#include "Materials/MaterialParameterCollection.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/DetectiveMode/DetectiveModeComponent.h"
#include "UObject/UObjectGlobals.h"

class FCrimeSceneTest : public FInvestigationTest
{
protected:
	static inline const FVector SceneLocation = FVector(-1000.0, 0.0, 0.0);
	static constexpr double ClueDistance = 500.0;

	void SetUp() override
	{
		FInvestigationTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		UMyAbilitySystemComponent* Abilities = Player->AbilitySystemComponent;
		ASSERT_TRUE(Abilities && Abilities->GetAttributeSetBase());
		Abilities->SetNumericAttributeBase(UAttributeSetBase::GetSkillBonusCSIRangeModAttribute(), 1.0f);
		ZoomCurve = MakeCurve({{0.25f, 35.0f}, {0.75f, 70.0f}});
		EffectCurve = MakeCurve({{0.0f, 0.0f}, {0.5f, 1.0f}});
		ScanCollection = MakeCollection(TEXT("ScanEffect"));
		FirstScanCollection = MakeCollection(TEXT("FirstScanEffect"));
		OverlayClass = LoadClass<UUserWidget>(nullptr, TEXT("/Test/Investigation/WBP_TestCSIOverlay.WBP_TestCSIOverlay_C"));
		ASSERT_NE(OverlayClass, nullptr);
		Listener = NewObject<UCSITestListener>(GetTransientPackage());
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
		for (UObject* Object : Rooted)
		{
			Object->RemoveFromRoot();
		}
		Rooted.Reset();
		FInvestigationTest::TearDown();
	}

	UCurveFloat* MakeCurve(std::initializer_list<std::pair<float, float>> Keys)
	{
		UCurveFloat* Curve = NewObject<UCurveFloat>(GetTransientPackage());
		for (const auto& [Time, Value] : Keys)
		{
			Curve->FloatCurve.AddKey(Time, Value);
		}
		Keep(Curve);
		return Curve;
	}

	UMaterialParameterCollection* MakeCollection(const TCHAR* Parameter)
	{
		UMaterialParameterCollection* Collection = NewObject<UMaterialParameterCollection>(GetTransientPackage());
		FCollectionScalarParameter Scalar;
		Scalar.ParameterName = Parameter;
		Collection->ScalarParameters.Add(Scalar);
		Keep(Collection);
		return Collection;
	}

	void Keep(UObject* Object)
	{
		Object->AddToRoot();
		Rooted.Add(Object);
	}

	// A clue Yaw degrees to the side of the scene camera's initial view.
	ACSITestHelper* SpawnClue(const TCHAR* Name, double Yaw, TFunctionRef<void(ACSITestHelper&)> Prepare = [](ACSITestHelper&) {})
	{
		const FVector Where = SceneLocation + FRotator(0.0, Yaw, 0.0).Vector() * ClueDistance;
		return SpawnHelper(Name, Where, Prepare);
	}

	// Alpha ahead, Bravo left, Charlie right by its screen distance.
	void SpawnStandardClues()
	{
		Alpha = SpawnClue(TEXT("Alpha"), 0.0, [](ACSITestHelper& Clue) { Clue.Evidence->EvidenceDataText = FText::FromString(TEXT("Blood")); });
		Bravo = SpawnClue(TEXT("Bravo"), 30.0, [](ACSITestHelper& Clue) { Clue.Evidence->EvidenceDataText = FText::FromString(TEXT("Glass")); });
		Charlie = SpawnClue(TEXT("Charlie"), -30.0, [](ACSITestHelper& Clue) {
			Clue.bShowIconDependingOnDistanceToCrosshair = true;
			Clue.Evidence->EvidenceDataText = FText::FromString(TEXT("Ash"));
		});
		ASSERT_TRUE(Alpha && Bravo && Charlie);
	}

	// The scene over Clues, available, set up by Prepare before it begins play.
	ACSITestScene* SpawnScene(const TArray<AInvestigationHelper*>& Clues, TFunctionRef<void(ACSITestScene&)> Prepare = [](ACSITestScene&) {},
		const TCHAR* Name = TEXT("Scene"))
	{
		FActorSpawnParameters Params;
		Params.Name = Name;
		Params.bDeferConstruction = true;
		const FTransform Where(SceneLocation);
		Scene = World->Spawn<ACSITestScene>(ACSITestScene::StaticClass(), Where, Params);
		if (!Scene)
		{
			return nullptr;
		}
		for (AInvestigationHelper* Clue : Clues)
		{
			Scene->InvestigationHelpers.Add(Clue);
		}
		Scene->bIsActive = true;
		Scene->MainCamFocusCurveFloat = ZoomCurve;
		Scene->ScanningCurveFloat = EffectCurve;
		Scene->FirstScanCurveFloat = EffectCurve;
		Scene->ScanningCurveCSIScanParam = ScanCollection;
		Scene->ScanningCurveParameterNameEffect = TEXT("ScanEffect");
		Scene->FirstScanCurveCSIScanParam = FirstScanCollection;
		Scene->FirstScanCurveParameterNameEffect = TEXT("FirstScanEffect");
		Scene->CSIWindowWidget = OverlayClass;
		Prepare(*Scene);
		Scene->FinishSpawning(Where);
		Scene->OnInvestigationStartedDelegate.AddDynamic(Listener, &UCSITestListener::OnStarted);
		Scene->OnInvestigationFinishedDelegate.AddDynamic(Listener, &UCSITestListener::OnFinished);
		return Scene;
	}

	void SpawnStandardScene(TFunctionRef<void(ACSITestScene&)> Prepare = [](ACSITestScene&) {})
	{
		SpawnStandardClues();
		ASSERT_FALSE(HasFatalFailure());
		ASSERT_NE(SpawnScene({Alpha, Bravo, Charlie}, Prepare), nullptr);
	}

	// The player's interaction with the scene succeeds.
	void Enter() { Scene->InteractiveComponent->ForceBeginInteraction(Player); }

	// Entered, blended in and in control.
	void EnterAndTakeControl()
	{
		Enter();
		ASSERT_GT(StepUntil([this] { return Scene->IsPlayerInControl(); }, 64), 0);
	}

	UDetectiveModeComponent* DetectiveMode() const { return Player->DetectiveModeComponent; }

	// The player switches detective mode off and on again (the scene drops it after each clue).
	void SwitchDetectiveModeOn()
	{
		DetectiveMode()->SetDetectiveModeActiveState(false);
		DetectiveMode()->SetDetectiveModeActiveState(true);
	}

	// Frames until Done holds (at most Limit); -1 when it never did.
	template<class FDone>
	int32 StepUntil(FDone Done, int32 Limit = 640)
	{
		for (int32 Frame = 1; Frame <= Limit; ++Frame)
		{
			World->Step(1);
			if (Done())
			{
				return Frame;
			}
		}
		return -1;
	}

	// Turns the scene camera's gimbal by Degrees of yaw in one look input.
	void TurnBy(double Degrees)
	{
		const float Speed = Scene->bDetectiveModeActive ? Scene->ScanningCameraVelocity : Scene->CameraVelocity;
		Scene->OnTurned(float(Degrees / Speed));
	}

	float Progress(const ACSITestHelper* Clue) const { return Clue->CSIComponent->InvestigationProgress; }

	// The overlay's calls without the ones raised every tick of the search.
	static TArray<FString> OverlayEvents()
	{
		TArray<FString> Out;
		for (const FString& Call : InvestigationTest::CallsOf(TEXT("Overlay")))
		{
			if (!Call.StartsWith(TEXT("UpdateCompassRotation")) && !Call.StartsWith(TEXT("ShowHelperText")) &&
				!Call.StartsWith(TEXT("SetTextBasedOnFoundCandidate")) && !Call.StartsWith(TEXT("SetTextPercentageValue")) &&
				!Call.StartsWith(TEXT("UpdatePercent")))
			{
				Out.Add(Call);
			}
		}
		return Out;
	}

	// The last percentage the overlay was given.
	static FString LastPercentage()
	{
		FString Last;
		for (const FString& Call : InvestigationTest::CallsOf(TEXT("Overlay")))
		{
			if (Call.StartsWith(TEXT("SetTextPercentageValue(")))
			{
				Last = Call.Mid(23, Call.Len() - 24);
			}
		}
		return Last;
	}

	UCurveFloat* ZoomCurve = nullptr;
	UCurveFloat* EffectCurve = nullptr;
	UMaterialParameterCollection* ScanCollection = nullptr;
	UMaterialParameterCollection* FirstScanCollection = nullptr;
	UClass* OverlayClass = nullptr;
	UCSITestListener* Listener = nullptr;
	TArray<UObject*> Rooted;
	ACSITestScene* Scene = nullptr;
	ACSITestHelper* Alpha = nullptr;
	ACSITestHelper* Bravo = nullptr;
	ACSITestHelper* Charlie = nullptr;
};
