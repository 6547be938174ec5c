#include "Story/Scripts/CorvaneExpressoScripts.h"

#include "GlobalVariables/ArticyBool.h"
#include "GlobalVariables/ArticyInt.h"
#include "Math/UnrealMathUtility.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Story/Variables/CorvaneApprovalVariables.h"
#include "Story/Variables/CorvaneDLC_L02Variables.h"
#include "Story/Variables/CorvaneDLC_L03Variables.h"
#include "Story/Variables/CorvaneDLC_L05Variables.h"
#include "Story/Variables/CorvaneDLC_L06Variables.h"
#include "Story/Variables/CorvaneDLC_L07Variables.h"
#include "Story/Variables/CorvaneDLC_L08Variables.h"
#include "Story/Variables/CorvaneL03_EV_GrafittiArtistVariables.h"
#include "Story/Variables/CorvaneL03_EV_GroceryVariables.h"
#include "Story/Variables/CorvaneL03_SQDrugDealerVariables.h"
#include "Story/Variables/CorvaneL05_MQVariables.h"
#include "Story/Variables/CorvaneL11_OpenCityVariables.h"
#include "Story/Variables/CorvaneL12_MQVariables.h"
#include "Story/Variables/CorvaneL17_PrisonVariables.h"
#include "Story/Variables/CorvaneL20_OpenCityVariables.h"
#include "Story/Variables/CorvaneL27_MQVariables.h"
#include "Story/Variables/CorvanePromptVariables.h"
#include "Story/Variables/CorvaneSkillVariables.h"

namespace CorvaneExpressoScriptsPrivate
{
// Story numbers are signed 32-bit; a sum past either end stays at that end rather than wrapping.
int32 AddWithinRange(int32 Value, int32 Added)
{
	return int32(FMath::Clamp(int64(Value) + int64(Added), int64(MIN_int32), int64(MAX_int32)));
}

// The player's approval multiplier as a whole number of points, truncated toward zero.
int32 ScaledApprovalPoints(const UObject* WorldContext)
{
	const double Multiplier = double(UPlayerProgressionManager::GetBonusApprovalMultiplier(WorldContext));
	return FMath::IsFinite(Multiplier) ? int32(FMath::Clamp(Multiplier, double(MIN_int32), double(MAX_int32))) : 0;
}
}

using namespace CorvaneExpressoScriptsPrivate;

// An instruction changes one variable through the bound aliases (so the change is recorded and
// reported), then calls its user method, if it has one; without bound variables it does nothing.

// The story export's text is not known here: Approval.Isolde changes by 1; approval "Isolde" 1 is
// shown.
void UCorvaneExpressoScripts::Instruction_CD5A2133()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Isolde->Set(AddWithinRange(Approval->Isolde->Get(), 1));
	AddApprovalPoints(FString(TEXT("Isolde")), 1);
}

// The story export's text is not known here: Approval.Isolde changes by 2; approval "Isolde" 2 is
// shown.
void UCorvaneExpressoScripts::Instruction_1F560091()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Isolde->Set(AddWithinRange(Approval->Isolde->Get(), 2));
	AddApprovalPoints(FString(TEXT("Isolde")), 2);
}

// The story export's text is not known here: Approval.Isolde changes by -1; approval "Isolde" -1 is
// shown.
void UCorvaneExpressoScripts::Instruction_A66D871A()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Isolde->Set(AddWithinRange(Approval->Isolde->Get(), -1));
	AddApprovalPoints(FString(TEXT("Isolde")), -1);
}

// The story export's text is not known here: Approval.Isolde changes by -2; approval "Isolde" -2 is
// shown.
void UCorvaneExpressoScripts::Instruction_95327FDA()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Isolde->Set(AddWithinRange(Approval->Isolde->Get(), -2));
	AddApprovalPoints(FString(TEXT("Isolde")), -2);
}

// The story export's text is not known here: Approval.Isolde is set to 2; approval "Isolde" 2 is
// shown.
void UCorvaneExpressoScripts::Instruction_303CC5DA()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Isolde->Set(2);
	AddApprovalPoints(FString(TEXT("Isolde")), 2);
}

// The story export's text is not known here: Approval.Isolde is set to -2; approval "Isolde" -2 is
// shown.
void UCorvaneExpressoScripts::Instruction_5B0B63F3()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Isolde->Set(-2);
	AddApprovalPoints(FString(TEXT("Isolde")), -2);
}

// The story export's text is not known here: Approval.Bastian changes by 1; approval "Bastian" 1 is
// shown.
void UCorvaneExpressoScripts::Instruction_C424EEF2()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Bastian->Set(AddWithinRange(Approval->Bastian->Get(), 1));
	AddApprovalPoints(FString(TEXT("Bastian")), 1);
}

// The story export's text is not known here: Approval.Bastian changes by 2; approval "Bastian" 2 is
// shown.
void UCorvaneExpressoScripts::Instruction_F77B1632()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Bastian->Set(AddWithinRange(Approval->Bastian->Get(), 2));
	AddApprovalPoints(FString(TEXT("Bastian")), 2);
}

// The story export's text is not known here: Approval.Bastian changes by 3; approval "Bastian" 3 is
// shown.
void UCorvaneExpressoScripts::Instruction_54060A54()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Bastian->Set(AddWithinRange(Approval->Bastian->Get(), 3));
	AddApprovalPoints(FString(TEXT("Bastian")), 3);
}

// The story export's text is not known here: Approval.Bastian changes by -1; approval "Bastian" -1
// is shown.
void UCorvaneExpressoScripts::Instruction_AF1348DB()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Bastian->Set(AddWithinRange(Approval->Bastian->Get(), -1));
	AddApprovalPoints(FString(TEXT("Bastian")), -1);
}

// The story export's text is not known here: Approval.Bastian changes by -2; approval "Bastian" -2
// is shown.
void UCorvaneExpressoScripts::Instruction_9C4CB01B()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Bastian->Set(AddWithinRange(Approval->Bastian->Get(), -2));
	AddApprovalPoints(FString(TEXT("Bastian")), -2);
}

// The story export's text is not known here: Approval.Fenwick changes by 1; approval "Fenwick" 1 is
// shown.
void UCorvaneExpressoScripts::Instruction_57BE895E()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Fenwick->Set(AddWithinRange(Approval->Fenwick->Get(), 1));
	AddApprovalPoints(FString(TEXT("Fenwick")), 1);
}

// The story export's text is not known here: Approval.Fenwick changes by 2; approval "Fenwick" 2 is
// shown.
void UCorvaneExpressoScripts::Instruction_64E1719E()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Fenwick->Set(AddWithinRange(Approval->Fenwick->Get(), 2));
	AddApprovalPoints(FString(TEXT("Fenwick")), 2);
}

// The story export's text is not known here: Approval.Fenwick changes by 3; approval "Fenwick" 3 is
// shown.
void UCorvaneExpressoScripts::Instruction_5EF5D57A()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Fenwick->Set(AddWithinRange(Approval->Fenwick->Get(), 3));
	AddApprovalPoints(FString(TEXT("Fenwick")), 3);
}

// The story export's text is not known here: Approval.Fenwick changes by -3; approval "Fenwick" -3
// is shown.
void UCorvaneExpressoScripts::Instruction_88116B54()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Fenwick->Set(AddWithinRange(Approval->Fenwick->Get(), -3));
	AddApprovalPoints(FString(TEXT("Fenwick")), -3);
}

// The story export's text is not known here: Approval.Ferrand changes by 1; approval "Ferrand" 1 is
// shown.
void UCorvaneExpressoScripts::Instruction_1B2EBA95()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Ferrand->Set(AddWithinRange(Approval->Ferrand->Get(), 1));
	AddApprovalPoints(FString(TEXT("Ferrand")), 1);
}

// The story export's text is not known here: Approval.Ferrand changes by 2; approval "Ferrand" 2 is
// shown.
void UCorvaneExpressoScripts::Instruction_28714255()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Ferrand->Set(AddWithinRange(Approval->Ferrand->Get(), 2));
	AddApprovalPoints(FString(TEXT("Ferrand")), 2);
}

// The story export's text is not known here: Approval.Ferrand changes by 3; approval "Ferrand" 3 is
// shown.
void UCorvaneExpressoScripts::Instruction_0663B1C4()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Ferrand->Set(AddWithinRange(Approval->Ferrand->Get(), 3));
	AddApprovalPoints(FString(TEXT("Ferrand")), 3);
}

// The story export's text is not known here: Approval.Ferrand changes by -2; approval "Ferrand" -2
// is shown.
void UCorvaneExpressoScripts::Instruction_4346E47C()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Ferrand->Set(AddWithinRange(Approval->Ferrand->Get(), -2));
	AddApprovalPoints(FString(TEXT("Ferrand")), -2);
}

// The story export's text is not known here: Approval.Ferrand changes by -3; approval "Ferrand" -3
// is shown.
void UCorvaneExpressoScripts::Instruction_D0870FEA()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Ferrand->Set(AddWithinRange(Approval->Ferrand->Get(), -3));
	AddApprovalPoints(FString(TEXT("Ferrand")), -3);
}

// The story export's text is not known here: Approval.Greyholt changes by 1; approval "Greyholt" 1
// is shown.
void UCorvaneExpressoScripts::Instruction_44204F87()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Greyholt->Set(AddWithinRange(Approval->Greyholt->Get(), 1));
	AddApprovalPoints(FString(TEXT("Greyholt")), 1);
}

// The story export's text is not known here: Approval.Greyholt changes by 2; approval "Greyholt" 2
// is shown.
void UCorvaneExpressoScripts::Instruction_777FB747()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Greyholt->Set(AddWithinRange(Approval->Greyholt->Get(), 2));
	AddApprovalPoints(FString(TEXT("Greyholt")), 2);
}

// The story export's text is not known here: Approval.Greyholt changes by -1; approval "Greyholt"
// -1 is shown.
void UCorvaneExpressoScripts::Instruction_14BD5E06()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Greyholt->Set(AddWithinRange(Approval->Greyholt->Get(), -1));
	AddApprovalPoints(FString(TEXT("Greyholt")), -1);
}

// The story export's text is not known here: Approval.Oriel changes by 1; approval "Oriel" 1 is
// shown.
void UCorvaneExpressoScripts::Instruction_BB439F9F()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Oriel->Set(AddWithinRange(Approval->Oriel->Get(), 1));
	AddApprovalPoints(FString(TEXT("Oriel")), 1);
}

// The story export's text is not known here: Approval.Oriel changes by -1; approval "Oriel" -1 is
// shown.
void UCorvaneExpressoScripts::Instruction_D07439B6()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Oriel->Set(AddWithinRange(Approval->Oriel->Get(), -1));
	AddApprovalPoints(FString(TEXT("Oriel")), -1);
}

// The story export's text is not known here: Approval.Quillan changes by 1; approval "Quillan" 1 is
// shown.
void UCorvaneExpressoScripts::Instruction_E39EFA25()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Quillan->Set(AddWithinRange(Approval->Quillan->Get(), 1));
	AddApprovalPoints(FString(TEXT("Quillan")), 1);
}

// The story export's text is not known here: Approval.Quillan changes by 3; approval "Quillan" 3 is
// shown.
void UCorvaneExpressoScripts::Instruction_73BC1E83()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->Quillan->Set(AddWithinRange(Approval->Quillan->Get(), 3));
	AddApprovalPoints(FString(TEXT("Quillan")), 3);
}

// The story export's text is not known here: Approval.ProtectInnocent changes by 1; approval
// "ProtectInnocent" 1 is shown.
void UCorvaneExpressoScripts::Instruction_E9F167DA()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->ProtectInnocent->Set(AddWithinRange(Approval->ProtectInnocent->Get(), 1));
	AddApprovalPoints(FString(TEXT("ProtectInnocent")), 1);
}

// The story export's text is not known here: Approval.UpholdLaw changes by 1; approval "UpholdLaw"
// 1 is shown.
void UCorvaneExpressoScripts::Instruction_2C04A9A0()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->UpholdLaw->Set(AddWithinRange(Approval->UpholdLaw->Get(), 1));
	AddApprovalPoints(FString(TEXT("UpholdLaw")), 1);
}

// The story export's text is not known here: Approval.PublicTrust changes by -1; approval
// "PublicTrust" -1 is shown.
void UCorvaneExpressoScripts::Instruction_406F927D()
{
	if (!Approval.IsValid())
	{
		return;
	}
	Approval->PublicTrust->Set(AddWithinRange(Approval->PublicTrust->Get(), -1));
	AddApprovalPoints(FString(TEXT("PublicTrust")), -1);
}

// The story export's text is not known here: Approval.PublicTrust gets the approval multiplier
// more; approval "PublicTrust" 1 is shown.
void UCorvaneExpressoScripts::Instruction_2B583454()
{
	if (!Approval.IsValid())
	{
		return;
	}
	const int32 Scaled = ScaledApprovalPoints(this);
	Approval->PublicTrust->Set(AddWithinRange(Approval->PublicTrust->Get(), Scaled));
	AddApprovalPoints(FString(TEXT("PublicTrust")), 1);
}

// Prompt.ArcadeOwnerLives = true; ShowPrompt("Prompt.ArcadeOwnerLives")
void UCorvaneExpressoScripts::Instruction_7C02A167()
{
	if (Prompt.IsValid())
	{
		Prompt->ArcadeOwnerLives->Set(true);
		ShowPrompt(FString(TEXT("Prompt.ArcadeOwnerLives")));
	}
}

// Prompt.ArcadeOwnerDead = true; ShowPrompt("Prompt.ArcadeOwnerDead")
void UCorvaneExpressoScripts::Instruction_37F337EF()
{
	if (Prompt.IsValid())
	{
		Prompt->ArcadeOwnerDead->Set(true);
		ShowPrompt(FString(TEXT("Prompt.ArcadeOwnerDead")));
	}
}

// Prompt.VantorArrested = true; ShowPrompt("Prompt.VantorArrested")
void UCorvaneExpressoScripts::Instruction_3091F8C0()
{
	if (Prompt.IsValid())
	{
		Prompt->VantorArrested->Set(true);
		ShowPrompt(FString(TEXT("Prompt.VantorArrested")));
	}
}

// Prompt.EmericCooperates = true; ShowPrompt("Prompt.EmericCooperates")
void UCorvaneExpressoScripts::Instruction_58D736D4()
{
	if (Prompt.IsValid())
	{
		Prompt->EmericCooperates->Set(true);
		ShowPrompt(FString(TEXT("Prompt.EmericCooperates")));
	}
}

// Prompt.EmericJumps = true; ShowPrompt("Prompt.EmericJumps")
void UCorvaneExpressoScripts::Instruction_BC058253()
{
	if (Prompt.IsValid())
	{
		Prompt->EmericJumps->Set(true);
		ShowPrompt(FString(TEXT("Prompt.EmericJumps")));
	}
}

// The story export's text is not known here: Prompt.GroceryDone is set; the prompt
// "Prompt.GroceryDone" is shown.
void UCorvaneExpressoScripts::Instruction_4158C079()
{
	if (Prompt.IsValid())
	{
		Prompt->GroceryDone->Set(true);
		ShowPrompt(FString(TEXT("Prompt.GroceryDone")));
	}
}

// Prompt.GraffitiScolded = true; ShowPrompt("Prompt.GraffitiScolded")
void UCorvaneExpressoScripts::Instruction_86614C53()
{
	if (Prompt.IsValid())
	{
		Prompt->GraffitiScolded->Set(true);
		ShowPrompt(FString(TEXT("Prompt.GraffitiScolded")));
	}
}

// Prompt.GraffitiInsipred = true; ShowPrompt("Prompt.GraffitiInsipred")
void UCorvaneExpressoScripts::Instruction_44795FCF()
{
	if (Prompt.IsValid())
	{
		Prompt->GraffitiInsipred->Set(true);
		ShowPrompt(FString(TEXT("Prompt.GraffitiInsipred")));
	}
}

// Prompt.Oriel = true; ShowPrompt("Prompt.Oriel")
void UCorvaneExpressoScripts::Instruction_8CD1947C()
{
	if (Prompt.IsValid())
	{
		Prompt->Oriel->Set(true);
		ShowPrompt(FString(TEXT("Prompt.Oriel")));
	}
}

// Prompt.Elections = true; ShowPrompt("Prompt.Elections")
void UCorvaneExpressoScripts::Instruction_AD06B0DB()
{
	if (Prompt.IsValid())
	{
		Prompt->Elections->Set(true);
		ShowPrompt(FString(TEXT("Prompt.Elections")));
	}
}

// Prompt.EmericTalked = true; ShowPrompt("Prompt.EmericTalked")
void UCorvaneExpressoScripts::Instruction_448F83EE()
{
	if (Prompt.IsValid())
	{
		Prompt->EmericTalked->Set(true);
		ShowPrompt(FString(TEXT("Prompt.EmericTalked")));
	}
}

// Prompt.GreyholtWystan = true; ShowPrompt("Prompt.GreyholtWystan")
void UCorvaneExpressoScripts::Instruction_4BFCDE8F()
{
	if (Prompt.IsValid())
	{
		Prompt->GreyholtWystan->Set(true);
		ShowPrompt(FString(TEXT("Prompt.GreyholtWystan")));
	}
}

// Prompt.GreyholtPolice = true; ShowPrompt("Prompt.GreyholtPolice")
void UCorvaneExpressoScripts::Instruction_C6887A44()
{
	if (Prompt.IsValid())
	{
		Prompt->GreyholtPolice->Set(true);
		ShowPrompt(FString(TEXT("Prompt.GreyholtPolice")));
	}
}

// Prompt.QuillanVHS = true; ShowPrompt("Prompt.QuillanVHS")
void UCorvaneExpressoScripts::Instruction_D98C74DB()
{
	if (Prompt.IsValid())
	{
		Prompt->QuillanVHS->Set(true);
		ShowPrompt(FString(TEXT("Prompt.QuillanVHS")));
	}
}

// Prompt.IsoldeBoxGive = true; ShowPrompt("Prompt.IsoldeBoxGive")
void UCorvaneExpressoScripts::Instruction_B6A163C3()
{
	if (Prompt.IsValid())
	{
		Prompt->IsoldeBoxGive->Set(true);
		ShowPrompt(FString(TEXT("Prompt.IsoldeBoxGive")));
	}
}

// Prompt.IsoldeBoxKeep = true; ShowPrompt("Prompt.IsoldeBoxKeep")
void UCorvaneExpressoScripts::Instruction_54EBE3CC()
{
	if (Prompt.IsValid())
	{
		Prompt->IsoldeBoxKeep->Set(true);
		ShowPrompt(FString(TEXT("Prompt.IsoldeBoxKeep")));
	}
}

// Prompt.Fenwick = true; ShowPrompt("Prompt.Fenwick")
void UCorvaneExpressoScripts::Instruction_43A8AD5E()
{
	if (Prompt.IsValid())
	{
		Prompt->Fenwick->Set(true);
		ShowPrompt(FString(TEXT("Prompt.Fenwick")));
	}
}

// Prompt.MediaBreakNoTape = true; ShowPrompt("Prompt.MediaBreakNoTape")
void UCorvaneExpressoScripts::Instruction_205D286A()
{
	if (Prompt.IsValid())
	{
		Prompt->MediaBreakNoTape->Set(true);
		ShowPrompt(FString(TEXT("Prompt.MediaBreakNoTape")));
	}
}

// Prompt.MediaBreakTape = true; ShowPrompt("Prompt.MediaBreakTape")
void UCorvaneExpressoScripts::Instruction_44CE288D()
{
	if (Prompt.IsValid())
	{
		Prompt->MediaBreakTape->Set(true);
		ShowPrompt(FString(TEXT("Prompt.MediaBreakTape")));
	}
}

// Prompt.BastianOpensDoor = true; ShowPrompt("Prompt.BastianOpensDoor")
void UCorvaneExpressoScripts::Instruction_45997C7F()
{
	if (Prompt.IsValid())
	{
		Prompt->BastianOpensDoor->Set(true);
		ShowPrompt(FString(TEXT("Prompt.BastianOpensDoor")));
	}
}

// Prompt.BastianLockedOut = true; ShowPrompt("Prompt.BastianLockedOut")
void UCorvaneExpressoScripts::Instruction_AAE37850()
{
	if (Prompt.IsValid())
	{
		Prompt->BastianLockedOut->Set(true);
		ShowPrompt(FString(TEXT("Prompt.BastianLockedOut")));
	}
}

// Prompt.IsoldeGivesTape = true; ShowPrompt("Prompt.IsoldeGivesTape")
void UCorvaneExpressoScripts::Instruction_CB2A1480()
{
	if (Prompt.IsValid())
	{
		Prompt->IsoldeGivesTape->Set(true);
		ShowPrompt(FString(TEXT("Prompt.IsoldeGivesTape")));
	}
}

// Prompt.IsoldeKeepsTape = true; ShowPrompt("Prompt.IsoldeKeepsTape")
void UCorvaneExpressoScripts::Instruction_9E6083BE()
{
	if (Prompt.IsValid())
	{
		Prompt->IsoldeKeepsTape->Set(true);
		ShowPrompt(FString(TEXT("Prompt.IsoldeKeepsTape")));
	}
}

// Prompt.JailEmeric = true; ShowPrompt("Prompt.JailEmeric")
void UCorvaneExpressoScripts::Instruction_99079653()
{
	if (Prompt.IsValid())
	{
		Prompt->JailEmeric->Set(true);
		ShowPrompt(FString(TEXT("Prompt.JailEmeric")));
	}
}

// Prompt.JailArcadeOwner = true; ShowPrompt("Prompt.JailArcadeOwner")
void UCorvaneExpressoScripts::Instruction_06ECABC4()
{
	if (Prompt.IsValid())
	{
		Prompt->JailArcadeOwner->Set(true);
		ShowPrompt(FString(TEXT("Prompt.JailArcadeOwner")));
	}
}

// Prompt.JailVantor = true; ShowPrompt("Prompt.JailVantor")
void UCorvaneExpressoScripts::Instruction_2317A557()
{
	if (Prompt.IsValid())
	{
		Prompt->JailVantor->Set(true);
		ShowPrompt(FString(TEXT("Prompt.JailVantor")));
	}
}

// Prompt.CSI2clue = true; ShowPrompt("Prompt.CSI2clue")
void UCorvaneExpressoScripts::Instruction_D52BBBAC()
{
	if (Prompt.IsValid())
	{
		Prompt->CSI2clue->Set(true);
		ShowPrompt(FString(TEXT("Prompt.CSI2clue")));
	}
}

// Prompt.FenwickNeedsHelp = true; ShowPrompt("Prompt.FenwickNeedsHelp")
void UCorvaneExpressoScripts::Instruction_2EBCD588()
{
	if (Prompt.IsValid())
	{
		Prompt->FenwickNeedsHelp->Set(true);
		ShowPrompt(FString(TEXT("Prompt.FenwickNeedsHelp")));
	}
}

// Prompt.FenwickGrateful = true; ShowPrompt("Prompt.FenwickGrateful")
void UCorvaneExpressoScripts::Instruction_A050FBB9()
{
	if (Prompt.IsValid())
	{
		Prompt->FenwickGrateful->Set(true);
		ShowPrompt(FString(TEXT("Prompt.FenwickGrateful")));
	}
}

// Prompt.OrielComfort = true; ShowPrompt("Prompt.OrielComfort")
void UCorvaneExpressoScripts::Instruction_08082A4F()
{
	if (Prompt.IsValid())
	{
		Prompt->OrielComfort->Set(true);
		ShowPrompt(FString(TEXT("Prompt.OrielComfort")));
	}
}

// Prompt.OrielScare = true; ShowPrompt("Prompt.OrielScare")
void UCorvaneExpressoScripts::Instruction_BC4A9C8E()
{
	if (Prompt.IsValid())
	{
		Prompt->OrielScare->Set(true);
		ShowPrompt(FString(TEXT("Prompt.OrielScare")));
	}
}

// Prompt.OrielReassure = true; ShowPrompt("Prompt.OrielReassure")
void UCorvaneExpressoScripts::Instruction_7650F24E()
{
	if (Prompt.IsValid())
	{
		Prompt->OrielReassure->Set(true);
		ShowPrompt(FString(TEXT("Prompt.OrielReassure")));
	}
}

// Prompt.ElectionsTrustLow = true; ShowPrompt("Prompt.ElectionsTrustLow")
void UCorvaneExpressoScripts::Instruction_52689C86()
{
	if (Prompt.IsValid())
	{
		Prompt->ElectionsTrustLow->Set(true);
		ShowPrompt(FString(TEXT("Prompt.ElectionsTrustLow")));
	}
}

// Prompt.ElectionsTrustHigh = true; ShowPrompt("Prompt.ElectionsTrustHigh")
void UCorvaneExpressoScripts::Instruction_3606A180()
{
	if (Prompt.IsValid())
	{
		Prompt->ElectionsTrustHigh->Set(true);
		ShowPrompt(FString(TEXT("Prompt.ElectionsTrustHigh")));
	}
}

// Prompt.ElectionTalk = true; ShowPrompt("Prompt.ElectionTalk")
void UCorvaneExpressoScripts::Instruction_FA56474D()
{
	if (Prompt.IsValid())
	{
		Prompt->ElectionTalk->Set(true);
		ShowPrompt(FString(TEXT("Prompt.ElectionTalk")));
	}
}

// Prompt.MayorFenwick = true; ShowPrompt("Prompt.MayorFenwick")
void UCorvaneExpressoScripts::Instruction_6B7C45C8()
{
	if (Prompt.IsValid())
	{
		Prompt->MayorFenwick->Set(true);
		ShowPrompt(FString(TEXT("Prompt.MayorFenwick")));
	}
}

// Prompt.MayorFerrand = true; ShowPrompt("Prompt.MayorFerrand")
void UCorvaneExpressoScripts::Instruction_25BB18D1()
{
	if (Prompt.IsValid())
	{
		Prompt->MayorFerrand->Set(true);
		ShowPrompt(FString(TEXT("Prompt.MayorFerrand")));
	}
}

// Prompt.IsoldeNoTrust = true; ShowPrompt("Prompt.IsoldeNoTrust")
void UCorvaneExpressoScripts::Instruction_89689529()
{
	if (Prompt.IsValid())
	{
		Prompt->IsoldeNoTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.IsoldeNoTrust")));
	}
}

// Prompt.IsoldeTrust = true; ShowPrompt("Prompt.IsoldeTrust")
void UCorvaneExpressoScripts::Instruction_5BB1664D()
{
	if (Prompt.IsValid())
	{
		Prompt->IsoldeTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.IsoldeTrust")));
	}
}

// Prompt.BastianTrust = true; ShowPrompt("Prompt.BastianTrust")
void UCorvaneExpressoScripts::Instruction_B212F42A()
{
	if (Prompt.IsValid())
	{
		Prompt->BastianTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.BastianTrust")));
	}
}

// Prompt.BastianNoTrust = true; ShowPrompt("Prompt.BastianNoTrust")
void UCorvaneExpressoScripts::Instruction_E97EF4D2()
{
	if (Prompt.IsValid())
	{
		Prompt->BastianNoTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.BastianNoTrust")));
	}
}

// Prompt.QuillanTrust = true; ShowPrompt("Prompt.QuillanTrust")
void UCorvaneExpressoScripts::Instruction_65FE5836()
{
	if (Prompt.IsValid())
	{
		Prompt->QuillanTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.QuillanTrust")));
	}
}

// Prompt.QuillanNoTrust = true; ShowPrompt("Prompt.QuillanNoTrust")
void UCorvaneExpressoScripts::Instruction_10411C46()
{
	if (Prompt.IsValid())
	{
		Prompt->QuillanNoTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.QuillanNoTrust")));
	}
}

// Prompt.OrielTrust = true; ShowPrompt("Prompt.OrielTrust")
void UCorvaneExpressoScripts::Instruction_5B8080F4()
{
	if (Prompt.IsValid())
	{
		Prompt->OrielTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.OrielTrust")));
	}
}

// Prompt.OrielNoTrust = true; ShowPrompt("Prompt.OrielNoTrust")
void UCorvaneExpressoScripts::Instruction_A7BC1E8D()
{
	if (Prompt.IsValid())
	{
		Prompt->OrielNoTrust->Set(true);
		ShowPrompt(FString(TEXT("Prompt.OrielNoTrust")));
	}
}

// The story export's text is not known here: DLC_L02.FanserviceOutcome is set to 1.
void UCorvaneExpressoScripts::Instruction_98EA5D52()
{
	if (DLC_L02.IsValid())
	{
		DLC_L02->FanserviceOutcome->Set(1);
	}
}

// DLC_L02.FanserviceOutcome = 2
void UCorvaneExpressoScripts::Instruction_0D9E0253()
{
	if (DLC_L02.IsValid())
	{
		DLC_L02->FanserviceOutcome->Set(2);
	}
}

// DLC_L02.FanserviceOutcome = 3
void UCorvaneExpressoScripts::Instruction_AEE31E35()
{
	if (DLC_L02.IsValid())
	{
		DLC_L02->FanserviceOutcome->Set(3);
	}
}

// DLC_L07.BodyTake = 1
void UCorvaneExpressoScripts::Instruction_E96DCD91()
{
	if (DLC_L07.IsValid())
	{
		DLC_L07->BodyTake->Set(1);
	}
}

// DLC_L07.BodyTake = 2
void UCorvaneExpressoScripts::Instruction_DA323551()
{
	if (DLC_L07.IsValid())
	{
		DLC_L07->BodyTake->Set(2);
	}
}

// L03_EV_Grocery.PunkChoice = 1
void UCorvaneExpressoScripts::Instruction_934DAE1E()
{
	if (L03_EV_Grocery.IsValid())
	{
		L03_EV_Grocery->PunkChoice->Set(1);
	}
}

// L03_EV_Grocery.PunkChoice = 2
void UCorvaneExpressoScripts::Instruction_A01256DE()
{
	if (L03_EV_Grocery.IsValid())
	{
		L03_EV_Grocery->PunkChoice->Set(2);
	}
}

// L03_EV_Grocery.PunkChoice = 3
void UCorvaneExpressoScripts::Instruction_036F4AB8()
{
	if (L03_EV_Grocery.IsValid())
	{
		L03_EV_Grocery->PunkChoice->Set(3);
	}
}

// L03_EV_Grocery.PunkChoice = 4
void UCorvaneExpressoScripts::Instruction_14B46683()
{
	if (L03_EV_Grocery.IsValid())
	{
		L03_EV_Grocery->PunkChoice->Set(4);
	}
}

// L03_EV_Grocery.PunkChoiseWas1 = 4
void UCorvaneExpressoScripts::Instruction_7CCFF7CE()
{
	if (L03_EV_Grocery.IsValid())
	{
		L03_EV_Grocery->PunkChoiseWas1->Set(4);
	}
}

// L03_EV_GrafittiArtist.L03_EV_GraffitiOutcome = 1
void UCorvaneExpressoScripts::Instruction_AF69B46F()
{
	if (L03_EV_GrafittiArtist.IsValid())
	{
		L03_EV_GrafittiArtist->L03_EV_GraffitiOutcome->Set(1);
	}
}

// L03_EV_GrafittiArtist.L03_EV_GraffitiOutcome = 2
void UCorvaneExpressoScripts::Instruction_9C364CAF()
{
	if (L03_EV_GrafittiArtist.IsValid())
	{
		L03_EV_GrafittiArtist->L03_EV_GraffitiOutcome->Set(2);
	}
}

// L03_EV_GrafittiArtist.L03_EV_GraffitiOutcome = 3
void UCorvaneExpressoScripts::Instruction_3F4B50C9()
{
	if (L03_EV_GrafittiArtist.IsValid())
	{
		L03_EV_GrafittiArtist->L03_EV_GraffitiOutcome->Set(3);
	}
}

// L11_OpenCity.FenwickMeetingTeamPlaying = 1
void UCorvaneExpressoScripts::Instruction_B78C2EE0()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->FenwickMeetingTeamPlaying->Set(1);
	}
}

// L11_OpenCity.FenwickMeetingTeamPlaying = 2
void UCorvaneExpressoScripts::Instruction_84D3D620()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->FenwickMeetingTeamPlaying->Set(2);
	}
}

// L11_OpenCity.FenwickMeetingTeamPlaying = 3
void UCorvaneExpressoScripts::Instruction_27AECA46()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->FenwickMeetingTeamPlaying->Set(3);
	}
}

// L11_OpenCity.BastianAQDecision1 = 1
void UCorvaneExpressoScripts::Instruction_ADD60E99()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQDecision1->Set(1);
	}
}

// L11_OpenCity.BastianAQDecision1 = 2
void UCorvaneExpressoScripts::Instruction_9E89F659()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQDecision1->Set(2);
	}
}

// L11_OpenCity.BastianAQDecision2 = 1
void UCorvaneExpressoScripts::Instruction_3E012818()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQDecision2->Set(1);
	}
}

// L11_OpenCity.BastianAQDecision2 = 2
void UCorvaneExpressoScripts::Instruction_0D5ED0D8()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQDecision2->Set(2);
	}
}

// L11_OpenCity.BastianAQConfidence = 1
void UCorvaneExpressoScripts::Instruction_6643E818()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQConfidence->Set(1);
	}
}

// L11_OpenCity.BastianAQConfidence = 2
void UCorvaneExpressoScripts::Instruction_551C10D8()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQConfidence->Set(2);
	}
}

// L27_MQ.MQMalrekGreyholtFate = 1
void UCorvaneExpressoScripts::Instruction_34901EB2()
{
	if (L27_MQ.IsValid())
	{
		L27_MQ->MQMalrekGreyholtFate->Set(1);
	}
}

// L27_MQ.MQMalrekGreyholtFate = 2
void UCorvaneExpressoScripts::Instruction_07CFE672()
{
	if (L27_MQ.IsValid())
	{
		L27_MQ->MQMalrekGreyholtFate->Set(2);
	}
}

// L27_MQ.MQMalrekGreyholtFate = 3
void UCorvaneExpressoScripts::Instruction_A4B2FA14()
{
	if (L27_MQ.IsValid())
	{
		L27_MQ->MQMalrekGreyholtFate->Set(3);
	}
}

// DLC_L02.FanserviceQuiz += 1  (the text ends in a space)
void UCorvaneExpressoScripts::Instruction_3B58123D()
{
	if (DLC_L02.IsValid())
	{
		DLC_L02->FanserviceQuiz->Set(AddWithinRange(DLC_L02->FanserviceQuiz->Get(), 1));
	}
}

// DLC_L05.PrescriptionForDisasterQuestions += 1  (the text ends in a space)
void UCorvaneExpressoScripts::Instruction_9CB18037()
{
	if (DLC_L05.IsValid())
	{
		DLC_L05->PrescriptionForDisasterQuestions->Set(AddWithinRange(DLC_L05->PrescriptionForDisasterQuestions->Get(), 1));
	}
}

// L05_MQ.EvaluationCorvaneMachine += 1  (the text ends in a space)
void UCorvaneExpressoScripts::Instruction_AE039CD7()
{
	if (L05_MQ.IsValid())
	{
		L05_MQ->EvaluationCorvaneMachine->Set(AddWithinRange(L05_MQ->EvaluationCorvaneMachine->Get(), 1));
	}
}

// L05_MQ.EvaluationCorvaneHuman += 1  (the text ends in a space)
void UCorvaneExpressoScripts::Instruction_7338F919()
{
	if (L05_MQ.IsValid())
	{
		L05_MQ->EvaluationCorvaneHuman->Set(AddWithinRange(L05_MQ->EvaluationCorvaneHuman->Get(), 1));
	}
}

// L11_OpenCity.BastianAQConfidence += 1  (the text ends in a space)
void UCorvaneExpressoScripts::Instruction_625F5D07()
{
	if (L11_OpenCity.IsValid())
	{
		L11_OpenCity->BastianAQConfidence->Set(AddWithinRange(L11_OpenCity->BastianAQConfidence->Get(), 1));
	}
}

// L17_Prison.MQEndofSectorA=false
void UCorvaneExpressoScripts::Instruction_8D258DBC()
{
	if (L17_Prison.IsValid())
	{
		L17_Prison->MQEndofSectorA->Set(false);
	}
}
