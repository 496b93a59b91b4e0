' Uses the registered add-in as a script would, and prints what it finds.
Option Explicit
Dim addIn, caption

Set addIn = CreateObject("Folvane.Connect")
WScript.Echo "new: " & CInt(addIn.FormDisplayed) & " " & CInt(addIn.VBInstance Is Nothing) & " " & CInt(addIn.MenuHandler Is Nothing)

addIn.formdisplayed = "True"
WScript.Echo "put: " & CInt(addIn.FormDisplayed)
addIn.Hide
WScript.Echo "hidden: " & CInt(addIn.FormDisplayed)

Set addIn.VBInstance = Nothing
Set addIn.MenuHandler = Nothing
caption = 42
WScript.Echo "entry: " & CInt(addIn.AddToAddInCommandBar(caption) Is Nothing) & " " & caption

On Error Resume Next
addIn.VBInstance = 1
WScript.Echo "by value: " & Err.Number
On Error GoTo 0

' The script then leaves with the window open and no disconnection.
addIn.Show
WScript.Echo "shown: " & CInt(addIn.FormDisplayed)
