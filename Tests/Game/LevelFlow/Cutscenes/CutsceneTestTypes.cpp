/*
 * Supplies the actors, the widget class, the log capture and the settings scope from which the
 * cutscene suites assemble a running world. The actors get their shapes and collision profiles in
 * code, so overlaps and traces work on known sizes. The widget class records a PlayCutscene call,
 * keeps the source and plays it, while sequence events and stops go to the receivers' log in the
 * order they happen. Both lists are static and outlive a world, so suites have to empty them
 * between tests. The capture listens on GLog and turns preset lines into step, time, kind and
 * class; the settings scope changes the shared defaults and puts them back.
 */
#include "CutsceneTestTypes.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Framework/MyPlayerController.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "EventCallText.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelFlow/Cutscenes/DynamicLevelSequenceComponent.h"
#include "LevelSequence/MovieSceneSequencePlayer.h"
#include "Player/FPPCharacter.h"
#include "Misc/OutputDeviceRedirector.h"
#include "UObject/UnrealType.h"

ACutsceneTestGameMode::ACutsceneTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	DefaultPawnClass = ACutsceneTestPlayer::StaticClass();
	HUDClass = AMyHUD::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

ACutsceneTestPlayer::ACutsceneTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Thrower = CreateDefaultSubobject<UFPPThrowerComponent>(TEXT("FPPThrower"));
}

ACutsceneTestPawn::ACutsceneTestPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Body = CreateDefaultSubobject<UBoxComponent>(TEXT("Body"));
	Body->SetBoxExtent(FVector(30.0, 30.0, 80.0));
	Body->SetCollisionProfileName(FName(TEXT("Pawn")));
	// Overlap events are enabled on both boxes, so one pawn entering a place reports two begins
	// and two ends.
	Body->SetGenerateOverlapEvents(true);
	RootComponent = Body;
	Head = CreateDefaultSubobject<UBoxComponent>(TEXT("Head"));
	Head->SetupAttachment(Body);
	// Extents are half sizes: the body reaches up to 80 and the head spans 85 to 115, which leaves
	// them apart but both inside a place's box of 200.
	Head->SetRelativeLocation(FVector(0.0, 0.0, 100.0));
	Head->SetBoxExtent(FVector(15.0, 15.0, 15.0));
	Head->SetCollisionProfileName(FName(TEXT("Pawn")));
	Head->SetGenerateOverlapEvents(true);
}

ACutsceneTestPlace::ACutsceneTestPlace(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	Box->SetBoxExtent(FVector(200.0, 200.0, 200.0));
	// The engine's Trigger profile overlaps without blocking, so the player can be put inside the
	// box.
	Box->SetCollisionProfileName(FName(TEXT("Trigger")));
	Box->SetGenerateOverlapEvents(true);
	RootComponent = Box;
}

ADynamicSequenceTestPlace::ADynamicSequenceTestPlace(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Made first: the sequence looks for the owner's health as it is made.
	if (GetClass()->IsChildOf(ADynamicSequenceTestPlaceWithHealth::StaticClass()))
	{
		Health = CreateDefaultSubobject<UHealthComponent>(TEXT("Health"));
	}
	Area = CreateDefaultSubobject<UBoxComponent>(TEXT("Area"));
	Area->SetBoxExtent(FVector(300.0, 300.0, 200.0));
	Area->SetGenerateOverlapEvents(true);
	RootComponent = Area;
	CameraVisibilityTraceComponent = CreateDefaultSubobject<USceneComponent>(TEXT("CameraVisibilityTraceComponent"));
	CameraVisibilityTraceComponent->SetupAttachment(Area);
	Cutscene = CreateDefaultSubobject<UCutsceneTrigger>(TEXT("Cutscene"));
	Sequence = CreateDefaultSubobject<UDynamicLevelSequenceComponent>(TEXT("Sequence"));
	// Lower case, unlike the component's name "Area". FName compares without regard to case, so
	// the two still match.
	Sequence->SequenceTriggerComponentName = FName(TEXT("area"));
}

ACutsceneTestWall::ACutsceneTestWall(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Box = CreateDefaultSubobject<UBoxComponent>(TEXT("Box"));
	// 40 units thick along X, and 600 wide and high: it blocks lines that run along X.
	Box->SetBoxExtent(FVector(20.0, 300.0, 300.0));
	Box->SetCollisionProfileName(FName(TEXT("BlockAll")));
	RootComponent = Box;
}

TArray<FString>& ACutsceneTestReceiver::Log()
{
	// One list for the whole process, shared by the receivers and the listener's OnStop. It keeps
	// its entries from world to world until someone resets it.
	static TArray<FString> Value;
	return Value;
}

void UCutsceneTestListener::OnCutsceneStateChange(bool bIsPlaying)
{
	// Asked inside the broadcast, so it shows what other listeners would read at that moment and
	// not the state afterwards.
	const bool bSeen = UGlobalFunctionLibrary::IsCutscenePlaying(WorldContext.Get());
	States.Add(FString::Printf(TEXT("%s/%s"), bIsPlaying ? TEXT("true") : TEXT("false"), bSeen ? TEXT("true") : TEXT("false")));
}

namespace CutsceneTestSupport
{
TArray<FString>& WidgetCalls()
{
	static TArray<FString> Value;
	return Value;
}

UClass* PlayingCutscenePlayerClass()
{
	// Made on the first call and reused by later tests, so the handler is installed once.
	static UClass* Made = []()
	{
		UClass* Class = UClass::CreateDerivedClass(UCutscenePlayer::StaticClass(), nullptr, TEXT("CutsceneTestPlayer_C"));
		// The native function gives the layout of Parms, used both to describe the call and to
		// find the source in it.
		const UFunction* Function = UCutscenePlayer::StaticClass()->FindFunctionByName(TEXT("PlayCutscene"));
		Class->SetFunctionHandler(TEXT("PlayCutscene"), [Function](UObject* Context, void* Parms)
		{
			// Recorded before anything plays, and also when the source is null. Objects are
			// written by presence alone, so the text reads "PlayCutscene(object,true)" whatever
			// the player is called.
			WidgetCalls().Add(DescribeEventCall(Function, Parms, EEventObjectText::Presence));
			UMovieSceneSequencePlayer* Source = nullptr;
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				// The source is found by its type, not by its name. The skippable flag is no
				// object property and is passed over.
				if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(*It))
				{
					Source = Cast<UMovieSceneSequencePlayer>(Object->GetObjectPropertyValue_InContainer(Parms));
				}
			}
			// As the widget blueprint: keep the source, then play it.
			if (UCutscenePlayer* Widget = Cast<UCutscenePlayer>(Context))
			{
				Widget->CutsceneSource = Source;
			}
			if (Source)
			{
				Source->Play();
			}
		});
		// The garbage collector does not see a static C++ pointer, so the class is rooted to
		// survive from one world to the next.
		Class->AddToRoot();
		return Class;
	}();
	return Made;
}
} // namespace CutsceneTestSupport

FCutsceneLogCapture::FCutsceneLogCapture()
{
	GLog->AddOutputDevice(this);
}

FCutsceneLogCapture::~FCutsceneLogCapture()
{
	// GLog holds a plain pointer to this device, so it has to be taken off before the object goes.
	GLog->RemoveOutputDevice(this);
}

void FCutsceneLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type /*Verbosity*/, const FName& Category)
{
	if (Category == FName(TEXT("LogCutscene")))
	{
		// Log lines can come from other threads, hence the lock. Nothing under it may log to
		// LogCutscene: that would lead back here and lock the same std::mutex twice.
		std::lock_guard<std::mutex> Lock(Mutex);
		Captured.Add(V);
	}
}

TArray<FString> FCutsceneLogCapture::Lines() const
{
	// Returns a copy made under the lock, so callers can go through the lines while new ones
	// arrive.
	std::lock_guard<std::mutex> Lock(Mutex);
	return Captured;
}

void FCutsceneLogCapture::Reset()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Captured.Reset();
}

TArray<CutsceneTestSupport::FAppliedPreset> FCutsceneLogCapture::Presets() const
{
	// "<place>: <step> at <seconds> s: <kind> preset <class>"
	TArray<CutsceneTestSupport::FAppliedPreset> Presets;
	// Lines() takes the lock itself, so Presets() must not hold it; the parsing works on the copy.
	for (const FString& Line : Lines())
	{
		const int32 PresetAt = Line.Find(TEXT(" preset "));
		int32 StepAt = INDEX_NONE;
		if (PresetAt == INDEX_NONE || !Line.FindChar(TEXT(':'), StepAt))
		{
			continue;
		}
		// Example: in "A: SetupCutscene at 1.50 s: UI preset CutsceneTestPreUI" the first colon is
		// at 1, so Rest starts at 3. Word 0 is the step, word 2 the time, word 4 "UI" and word 6
		// the class. A place name with a colon in it would shift all of this.
		const FString Rest = Line.Mid(StepAt + 2);
		TArray<FString> Words;
		// Empty pieces are dropped by default, so a double space does not move the word positions.
		Rest.ParseIntoArray(Words, TEXT(" "));
		// step, "at", seconds, "s:", kind, "preset", class
		if (Words.Num() < 7)
		{
			continue;
		}
		CutsceneTestSupport::FAppliedPreset Applied;
		Applied.Step = Words[0];
		Applied.Time = FCString::Atod(*Words[2]);
		Applied.Kind = Words[4];
		Applied.Preset = Words[6];
		Presets.Add(Applied);
	}
	return Presets;
}

TArray<FString> FCutsceneLogCapture::PresetNames() const
{
	TArray<FString> Names;
	for (const CutsceneTestSupport::FAppliedPreset& Applied : Presets())
	{
		Names.Add(Applied.Kind + TEXT(" ") + Applied.Preset);
	}
	return Names;
}

namespace
{
// Both ends of the scope walk this table, so saved values match by position. A setting that is not
// listed is neither emptied nor restored.
FSoftClassPath UCutsceneSettings::* const SettingsPaths[] = {
	&UCutsceneSettings::DefaultCutsceneWidgetClass,
	&UCutsceneSettings::DefaultCutscenePlayerGameplayContext,
	&UCutsceneSettings::DefaultPostCutscenePlayerGameplayContext,
	&UCutsceneSettings::DefaultPostCutscenePlayerGameplayNoWeaponContext,
	&UCutsceneSettings::DefaultPreCutscenePlayerUIContext,
	&UCutsceneSettings::DefaultCutscenePlayerUIContext,
	&UCutsceneSettings::DefaultEndCutscenePlayerUIContext,
	&UCutsceneSettings::DefaultPostCutscenePlayerUIContext,
	&UCutsceneSettings::DefaultPostCutscenePlayerUIWithoutHUDContext,
};
} // namespace

FScopedCutsceneSettings::FScopedCutsceneSettings()
{
	UCutsceneSettings* Settings = Get();
	for (FSoftClassPath UCutsceneSettings::* Path : SettingsPaths)
	{
		// Saved before the reset, as the path is gone afterwards.
		Saved.Add(Settings->*Path);
		(Settings->*Path).Reset();
	}
}

FScopedCutsceneSettings::~FScopedCutsceneSettings()
{
	UCutsceneSettings* Settings = Get();
	int32 Index = 0;
	for (FSoftClassPath UCutsceneSettings::* Path : SettingsPaths)
	{
		Settings->*Path = Saved[Index++];
	}
}

UCutsceneSettings* FScopedCutsceneSettings::Get() const
{
	// The class default object is shared by the whole process: changes are seen by every reader of
	// the settings until the destructor restores them.
	return GetMutableDefault<UCutsceneSettings>();
}
