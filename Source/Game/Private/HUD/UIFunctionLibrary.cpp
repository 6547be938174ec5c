/*
 * Gives gameplay code and scripts static shortcuts to the interface, and tells the options screen
 * which graphics values it may offer and which need a restart. The shortcuts look up the world,
 * HUD or game mode from a context object and quietly do nothing when a link is missing. The option
 * checks combine the vendor plugins' own answers with console variables and the values the session
 * started with. What the renderer was started with is worked out on first use and kept in
 * function-local statics, so later answers in the same run do not change.
 */
#include "HUD/UIFunctionLibrary.h"

#include "Components/Image.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyHUD.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/Settings/StreamlineFrameGenerationMode.h"
#include "Core/Settings/UserSettingsTypes.h"
#include "DLSSLibrary.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "HAL/IConsoleManager.h"
#include "HUD/Base3DScreenIcon.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/QuickInfo.h"
#include "HUD/UIManager.h"
#include "RHI/RHI.h"
#include "StreamlineLibraryDLSSG.h"
#include "StreamlineLibraryReflex.h"
#include "XeFGBlueprintLibrary.h"
#include "XeLLBlueprintLibrary.h"
#include "XeSSBlueprintLibrary.h"

namespace UIFunctionLibraryPrivate
{
// The callers accept the class of any user widget, so the check here is what keeps CreateWidget
// from being asked for a quick message of an unrelated class. A null class, context or world gives
// null, which the callers pass on.
UQuickInfo* CreateQuickInfo(const UObject* WorldContextObject, UClass* Class)
{
	if (!Class || !Class->IsChildOf(UQuickInfo::StaticClass()))
	{
		return nullptr;
	}
	UWorld* World = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : nullptr;
	return World ? CreateWidget<UQuickInfo>(World, Class) : nullptr;
}

// Tests only that the variable is registered, whatever its value. ConsoleVariableIsTrue reads the
// value and takes a missing variable as false.
bool ConsoleVariableExists(const TCHAR* Name)
{
	return IConsoleManager::Get().FindConsoleVariable(Name, false) != nullptr;
}

bool ConsoleVariableIsTrue(const TCHAR* Name)
{
	const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(Name, false);
	return Variable && Variable->GetBool();
}

// What the renderer was started with. The plugins fix these when the renderer starts, so each is
// read once per run.
bool IsStreamlineInitialized()
{
	// The lambda runs on the first call only. Changing the console variable afterwards does not
	// alter the answer, which keeps the restart checks tied to the state first seen.
	static const bool bInitialized = []
	{
		const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(TEXT("r.Streamline.InitializePlugin"), false);
		// A registered variable decides alone, even when it is 0; the plugin's support check is
		// asked only when the variable does not exist.
		return Variable ? Variable->GetInt() != 0 : UStreamlineLibraryDLSSG::IsDLSSGSupported();
	}();
	return bInitialized;
}

bool IsXeFGActive()
{
	static const bool bActive = []
	{
		const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(TEXT("r.XeFG.Active"), false);
		return Variable ? Variable->GetInt() != 0 : UXeFGBlueprintLibrary::IsXeFGSupported();
	}();
	return bActive;
}

bool IsFSR3SwapChainReady()
{
	static const bool bReady = []
	{
		// Either the RHI path is on, or both native DX12 settings are. UseNativeDX12 without
		// OverrideSwapChainDX12 is therefore not ready.
		return ConsoleVariableIsTrue(TEXT("r.FidelityFX.FSR3.UseRHI"))
			|| (ConsoleVariableIsTrue(TEXT("r.FidelityFX.FSR3.UseNativeDX12")) && ConsoleVariableIsTrue(TEXT("r.FidelityFX.FI.OverrideSwapChainDX12")));
	}();
	return bReady;
}
} // namespace UIFunctionLibraryPrivate

AUIManager* UUIFunctionLibrary::GetUIManager(const UObject* WorldContextObject)
{
	// Quietly: story scripts ask from places without a game (the dialogue editor's own mode).
	const UWorld* World = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : nullptr;
	// The authoritative game mode exists only on the server or in standalone play, so a network
	// client gets null here.
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode ? GameMode->GetUIManager() : nullptr;
}

void UUIFunctionLibrary::ChangeIconVisibility(UBase3DScreenIcon* IconWidget, ESlateVisibility SlateVisibility, UTexture2D* TextureToApply)
{
	if (!IconWidget)
	{
		return;
	}
	if (UImage* Image = IconWidget->GetIcon())
	{
		// The false keeps the brush's size instead of taking the texture's. An icon that has no
		// image still gets its visibility set below.
		Image->SetBrushFromTexture(TextureToApply, false);
	}
	IconWidget->SetVisibility(SlateVisibility);
}

UQuickInfo* UUIFunctionLibrary::ShowMessageOnScreen(const UObject* WorldContextObject, TSubclassOf<UUserWidget> Widget, FName /*Message*/,
	FText LocalizedMessage, bool bAutomaticallyHide)
{
	UQuickInfo* Info = UIFunctionLibraryPrivate::CreateQuickInfo(WorldContextObject, Widget.Get());
	if (Info)
	{
		// The name slot is filled with NAME_None, so the localized text is the only wording handed
		// over.
		Info->ShowMessage(NAME_None, LocalizedMessage, nullptr, bAutomaticallyHide);
	}
	return Info;
}

UQuickInfo* UUIFunctionLibrary::ShowQuickInfoMessageAndTextureOnScreen(const UObject* WorldContextObject, TSubclassOf<UUserWidget> Widget,
	FName /*Message*/, UTexture2D* Texture, FText LocalizedMessage, bool bAutomaticallyHide)
{
	UQuickInfo* Info = UIFunctionLibraryPrivate::CreateQuickInfo(WorldContextObject, Widget.Get());
	if (Info)
	{
		Info->ShowMessageAndTexture(NAME_None, LocalizedMessage, Texture, nullptr, bAutomaticallyHide);
	}
	return Info;
}

void UUIFunctionLibrary::ShowDirective(const UObject* WorldContextObject, int32 DirectiveID)
{
	if (UFPPHudWidget* Hud = UGlobalFunctionLibrary::GetFPPHUDWidget(WorldContextObject))
	{
		Hud->ShowDirective(DirectiveID);
	}
}

void UUIFunctionLibrary::ShowEnemyPresentation(const UObject* WorldContextObject, FName RowName, float HowLongToDisplay)
{
	if (UFPPHudWidget* Hud = UGlobalFunctionLibrary::GetFPPHUDWidget(WorldContextObject))
	{
		Hud->ShowEnemyPresentation(RowName, HowLongToDisplay);
	}
}

void UUIFunctionLibrary::SetDisplayIntranetMap(const UObject* WorldContextObject, bool bDisplayMap)
{
	if (AMyHUD* HUD = AMyHUD::GetMyHud(WorldContextObject))
	{
		HUD->SetDisplayIntranetMap(bDisplayMap);
	}
}

bool UUIFunctionLibrary::IsGameDLSSSupported()
{
	return UDLSSLibrary::IsDLSSSupported();
}

bool UUIFunctionLibrary::IsGameDLSSGSupported()
{
	return UStreamlineLibraryDLSSG::IsDLSSGSupported();
}

bool UUIFunctionLibrary::IsGameReflexSupported()
{
	return UStreamlineLibraryReflex::IsReflexSupported();
}

bool UUIFunctionLibrary::IsGameXeSSSupported()
{
	return UXeSSBlueprintLibrary::IsXeSSSupported();
}

bool UUIFunctionLibrary::IsGameXeLLSupported()
{
	return UXeLLBlueprintLibrary::IsXeLLSupported();
}

bool UUIFunctionLibrary::IsGameXeFGSupported()
{
	return UXeFGBlueprintLibrary::IsXeFGSupported();
}

bool UUIFunctionLibrary::IsGameOptionAvailableWithCurrentValue(EGameOption GameOption, int32 Value)
{
	switch (GameOption)
	{
	case EGameOption::UpscalingMethod:
		switch (EUpscalingMethod(Value))
		{
		// Each upscaler has its own test; a method without a case below is offered on every
		// machine.
		case EUpscalingMethod::NvidiaDLSS:
			// The plugin may answer for an adapter it does not drive.
			return IsRHIDeviceNVIDIA() && IsGameDLSSSupported();
		case EUpscalingMethod::AmdFSR:
			// The registered variable stands for the plugin being present. Its value is not read,
			// so FSR stays on offer while it is switched off.
			return UIFunctionLibraryPrivate::ConsoleVariableExists(TEXT("r.FidelityFX.FSR3.Enabled"));
		case EUpscalingMethod::IntelXeSS:
			return IsGameXeSSSupported();
		default:
			return true;
		}
	case EGameOption::NvidiaDLSS:
	case EGameOption::IntelXeSS:
		return Value != 0;
	case EGameOption::NvidiaFrameGeneration:
		return UStreamlineLibraryDLSSG::IsDLSSGModeSupported(StreamlineFrameGenerationMode(Value));
	case EGameOption::NvidiaReflexLowLatency:
		// Value 2 is refused while 0, 1 and 3 pass, so a list built from this check has a gap.
		return Value == 0 || Value == 1 || Value == 3;
	case EGameOption::ReflectionMethod:
		return Value == 1 || Value == 2;
	default:
		return true;
	}
}

bool UUIFunctionLibrary::ShouldRestartGameForGivenGameOptionValue(EGameOption GameOption, EValueType ValueType, int32 IntValue, bool bBoolValue, float FloatValue)
{
	using namespace UIFunctionLibraryPrivate;
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!Settings)
	{
		return false;
	}
	switch (GameOption)
	{
	case EGameOption::UpscalingMethod:
		// Going back to the method the session started with needs no restart. Started with DLSS,
		// switched to FSR and then back to DLSS, the last step compares equal and returns false
		// before the plugin is looked at.
		if (ValueType != EValueType::Int || IntValue == Settings->GetInitialGameSessionValueForIntGameOption(GameOption))
		{
			return false;
		}
		if (IntValue == int32(EUpscalingMethod::NvidiaDLSS))
		{
			return !IsStreamlineInitialized();
		}
		if (IntValue == int32(EUpscalingMethod::IntelXeSS))
		{
			// XeSS is judged by whether XeFG was active at start, not by XeSS support. Upscalers
			// other than DLSS and XeSS fall through to false and can be changed within the
			// session.
			return !IsXeFGActive();
		}
		return false;
	case EGameOption::IntelXeFrameGeneration:
		// Unlike the upscalers, frame generation is not compared with the starting value:
		// switching it off (0) returns false, and switching it on depends only on what the
		// renderer has ready.
		return ValueType == EValueType::Int && IntValue != 0 && !IsXeFGActive();
	case EGameOption::AMDFrameGeneration:
		if (ValueType != EValueType::Bool || !bBoolValue)
		{
			return false;
		}
		// Frame interpolation needs its own swap chain, which the streamline plugin takes over.
		return !IsFSR3SwapChainReady() || IsStreamlineInitialized();
	default:
		// The other options compare the one argument ValueType selects with its starting value.
		// Floats are compared exactly, so even a tiny difference counts as a change, and String
		// has no comparison and returns false.
		switch (ValueType)
		{
		case EValueType::Bool:
			return bBoolValue != Settings->GetInitialGameSessionValueForBoolGameOption(GameOption);
		case EValueType::Int:
			return IntValue != Settings->GetInitialGameSessionValueForIntGameOption(GameOption);
		case EValueType::Float:
			return FloatValue != Settings->GetInitialGameSessionValueForFloatGameOption(GameOption);
		default:
			return false;
		}
	}
}

bool UUIFunctionLibrary::ShouldShowRestartGamePromptAfterModifyingGameOption(EGameOption GameOption)
{
	// Looks at the option alone, so a caller that needs to know whether the new value matters must
	// also ask ShouldRestartGameForGivenGameOptionValue.
	return GameOption == EGameOption::UpscalingMethod || GameOption == EGameOption::AMDFrameGeneration;
}
