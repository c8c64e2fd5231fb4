#pragma once
// What storing the options renews in other windows. Windows that do not exist
// yet are added here when they arrive.

// The currency captions: the main window's amount captions Label6(0..2) and
// Form13.Label1(1); to come: Form9.Text2, Form20.Text2 and Form24.Command1.
void währungsbeschriftungenAktualisieren();
