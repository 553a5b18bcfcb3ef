<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>AboutForm</name>
    <message>
        <source>Copyright © %1 The Kestrix4K authors. All rights reserved.</source>
        <translation>Copyright © %1 The Kestrix4K authors. All rights reserved.</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Download Update</source>
        <translation>Download Update</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>Check for user manual and Kestrix updates</source>
        <translation>Check for user manual and Kestrix updates</translation>
    </message>
    <message>
        <source>Please make sure that you are connected to the Internet. Press the "Download update" button to connect to the Internet to find out user manual and a new version of software.</source>
        <translation>Please make sure that you are connected to the Internet. Press the "Download update" button to connect to the Internet to find out user manual and a new version of software.</translation>
    </message>
    <message>
        <source>File Name: Kestrix 4K</source>
        <translation>File Name: Kestrix 4K</translation>
    </message>
    <message>
        <source>Version: %1</source>
        <translation>Version: %1</translation>
    </message>
    <message>
        <source>Build: </source>
        <translation>Build: </translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>AnnotationForm</name>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Color Selection:</source>
        <translation>Color Selection:</translation>
    </message>
    <message>
        <source>Line Width:</source>
        <translation>Line Width:</translation>
    </message>
    <message>
        <source>1</source>
        <translation>1</translation>
    </message>
    <message>
        <source>16</source>
        <translation>16</translation>
    </message>
    <message>
        <source>Font Size:</source>
        <translation>Font Size:</translation>
    </message>
    <message>
        <source>Font Type:</source>
        <translation>Font Type:</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Annotation Settings</translation>
    </message>
    <message>
        <source> 6</source>
        <translation> 6</translation>
    </message>
    <message>
        <source>Transparency Setting:</source>
        <translation>Transparency Setting:</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
</context>
<context>
    <name>BaseCameraSettingForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera Settings</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Select Output Size</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Image Mode</source>
        <translation>Image Mode</translation>
    </message>
    <message>
        <source>Photo/Text</source>
        <translation>Photo/Text</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>FW Version: </source>
        <translation>FW Version: </translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
</context>
<context>
    <name>BrightnessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
</context>
<context>
    <name>CaptureDiscard</name>
    <message>
        <source>It is a folder.</source>
        <translation>It is a folder.</translation>
    </message>
    <message>
        <source>and %1 more</source>
        <translation>and %1 more</translation>
    </message>
</context>
<context>
    <name>CaptureFolder</name>
    <message>
        <source>Cannot save to %1: %2</source>
        <translation>Cannot save to %1: %2</translation>
    </message>
</context>
<context>
    <name>CloudForm</name>
    <message>
        <source>E-mail</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Cloud drive</source>
        <translation>Cloud drive</translation>
    </message>
    <message>
        <source>Cloud file store</source>
        <translation>Cloud file store</translation>
    </message>
    <message>
        <source>Social network</source>
        <translation>Social network</translation>
    </message>
</context>
<context>
    <name>CloudSignIn</name>
    <message>
        <source>The sign-in was not completed in the browser.</source>
        <translation>The sign-in was not completed in the browser.</translation>
    </message>
    <message>
        <source>Signing in to this service is not configured.</source>
        <translation>Signing in to this service is not configured.</translation>
    </message>
    <message>
        <source>The sign-in could not wait for the browser.</source>
        <translation>The sign-in could not wait for the browser.</translation>
    </message>
    <message>
        <source>The sign-in was refused.</source>
        <translation>The sign-in was refused.</translation>
    </message>
    <message>
        <source>The service did not allow the sign-in.</source>
        <translation>The service did not allow the sign-in.</translation>
    </message>
    <message>
        <source>The sign-in could not be completed.</source>
        <translation>The sign-in could not be completed.</translation>
    </message>
    <message>
        <source>The web browser could not be opened.</source>
        <translation>The web browser could not be opened.</translation>
    </message>
</context>
<context>
    <name>CloudUploadForm</name>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>Log Out</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>upload canceled.</source>
        <translation>upload canceled.</translation>
    </message>
    <message>
        <source>Upload finished.</source>
        <translation>Upload finished.</translation>
    </message>
    <message>
        <source>File is too large. File must be less than 350MB</source>
        <translation>File is too large. File must be less than 350MB</translation>
    </message>
    <message>
        <source>The uplaod action will stop.
Please upload files again.</source>
        <translation>The uplaod action will stop.
Please upload files again.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>JSON parsing failed.</source>
        <translation>JSON parsing failed.</translation>
    </message>
    <message>
        <source>Please make sure if network environment is normal.</source>
        <translation>Please make sure if network environment is normal.</translation>
    </message>
    <message>
        <source>An unexpected responses occured.
Please upload files again.</source>
        <translation>An unexpected responses occured.
Please upload files again.</translation>
    </message>
    <message>
        <source>The access token has expired. Please Login again.</source>
        <translation>The access token has expired. Please Login again.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Do you want to keep on last uploads?</source>
        <translation>Do you want to keep on last uploads?</translation>
    </message>
    <message>
        <source>Please select at least one file.</source>
        <translation>Please select at least one file.</translation>
    </message>
    <message>
        <source>You have already selected %1 files.
Please select fewer than 30 files to upload.</source>
        <translation>You have already selected %1 files.
Please select fewer than 30 files to upload.</translation>
    </message>
    <message>
        <source>Upload finished. %1 of %2 files did not arrive.</source>
        <translation>Upload finished. %1 of %2 files did not arrive.</translation>
    </message>
    <message>
        <source> %1 upload failed. Do you want to continue?</source>
        <translation> %1 upload failed. Do you want to continue?</translation>
    </message>
    <message>
        <source>Failed to open the file for reading.</source>
        <translation>Failed to open the file for reading.</translation>
    </message>
    <message>
        <source>Are you sure you want to stop upload files?</source>
        <translation>Are you sure you want to stop upload files?</translation>
    </message>
</context>
<context>
    <name>ConfigForm</name>
    <message>
        <source>Configure</source>
        <translation>Configure</translation>
    </message>
    <message>
        <source>Please choose Power Frequency</source>
        <translation>Please choose Power Frequency</translation>
    </message>
    <message>
        <source>60Hz (North and South America, Japan,
Korea, Taiwan)</source>
        <translation>60Hz (North and South America, Japan,
Korea, Taiwan)</translation>
    </message>
    <message>
        <source>50Hz (Other areas)</source>
        <translation>50Hz (Other areas)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>ConnectionLostBox</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>DiagramScene</name>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>FX200SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>FrameRateForm</name>
    <message>
        <source>StatusForm2</source>
        <translation>StatusForm2</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100%</translation>
    </message>
</context>
<context>
    <name>IUrlOpener</name>
    <message>
        <source>No program is set up to open this link.</source>
        <translation>No program is set up to open this link.</translation>
    </message>
</context>
<context>
    <name>LTBForm</name>
    <message>
        <source>Search Video Source</source>
        <translation>Search Video Source</translation>
    </message>
    <message>
        <source>Power</source>
        <translation>Power</translation>
    </message>
    <message>
        <source>Auto Tune</source>
        <translation>Auto Tune</translation>
    </message>
    <message>
        <source>Freeze</source>
        <translation>Freeze</translation>
    </message>
    <message>
        <source>Capture still images</source>
        <translation>Capture still images</translation>
    </message>
    <message>
        <source>Time lapse capture</source>
        <translation>Time lapse capture</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Annotation Settings</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Do you want to stop Timelapse ?</source>
        <translation>Do you want to stop Timelapse ?</translation>
    </message>
    <message>
        <source>Do you want to stop the recording ?</source>
        <translation>Do you want to stop the recording ?</translation>
    </message>
</context>
<context>
    <name>MainForm</name>
    <message>
        <source>Connection has been terminated.</source>
        <translation>Connection has been terminated.</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>There is not enough free disk space to save the file.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Image save failed !!!</translation>
    </message>
    <message>
        <source>Network Disconnect</source>
        <translation>Network Disconnect</translation>
    </message>
    <message>
        <source>Please check your network connection.</source>
        <translation>Please check your network connection.</translation>
    </message>
    <message>
        <source>Connect IP</source>
        <translation>Connect IP</translation>
    </message>
    <message>
        <source>Failed to connect to server.</source>
        <translation>Failed to connect to server.</translation>
    </message>
    <message>
        <source>Failed to receive socket.</source>
        <translation>Failed to receive socket.</translation>
    </message>
    <message>
        <source>Please check your network domain (network segment).</source>
        <translation>Please check your network domain (network segment).</translation>
    </message>
</context>
<context>
    <name>NV900EthernetSettingForm</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscope</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source> (HDMI 90</source>
        <translation> (HDMI 90</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source> (HDMI 270</source>
        <translation> (HDMI 270</translation>
    </message>
</context>
<context>
    <name>NV900SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscope</translation>
    </message>
</context>
<context>
    <name>NoticeBox</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>PTZControlForm</name>
    <message>
        <source>Digital Zoom</source>
        <translation>Digital Zoom</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Auto Focus</translation>
    </message>
</context>
<context>
    <name>PaintForm</name>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Bring to Front</source>
        <translation>Bring to Front</translation>
    </message>
    <message>
        <source>Send to Back</source>
        <translation>Send to Back</translation>
    </message>
    <message>
        <source>Bring Forward</source>
        <translation>Bring Forward</translation>
    </message>
    <message>
        <source>Send Backward</source>
        <translation>Send Backward</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Ctrl+D</source>
        <translation>Ctrl+D</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation>Ctrl+X</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Ctrl+C</source>
        <translation>Ctrl+C</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Ctrl+V</source>
        <translation>Ctrl+V</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Ctrl+A</source>
        <translation>Ctrl+A</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
</context>
<context>
    <name>PicturePlaybackTBForm</name>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Save as</source>
        <translation>Save as</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Free hand</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Annotation Settings</source>
        <translation>Annotation Settings</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Clear All</translation>
    </message>
    <message>
        <source>Positive and Negative</source>
        <translation>Positive and Negative</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Redo</translation>
    </message>
</context>
<context>
    <name>PlaybackForm</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Save to PDF</translation>
    </message>
    <message>
        <source>Document (*.pdf)</source>
        <translation>Document (*.pdf)</translation>
    </message>
    <message>
        <source>write File</source>
        <translation>write File</translation>
    </message>
    <message>
        <source>Cannot open file:
%1</source>
        <translation>Cannot open file:
%1</translation>
    </message>
    <message>
        <source>Cannot write file:
%1</source>
        <translation>Cannot write file:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Are you sure you want to delete the file ?</translation>
    </message>
    <message>
        <source>The file does not exit.</source>
        <translation>The file does not exit.</translation>
    </message>
    <message>
        <source>These files could not be deleted:</source>
        <translation>These files could not be deleted:</translation>
    </message>
    <message>
        <source>There is no picture among the checked files.</source>
        <translation>There is no picture among the checked files.</translation>
    </message>
    <message>
        <source>Please check if a mail program is installed and correctly configured.</source>
        <translation>Please check if a mail program is installed and correctly configured.</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>The picture cannot be opened.</translation>
    </message>
</context>
<context>
    <name>PlaybackTBForm</name>
    <message>
        <source>Cloud</source>
        <translation>Cloud</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>First Page</source>
        <translation>First Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Last Page</source>
        <translation>Last Page</translation>
    </message>
    <message>
        <source>Save to PDF</source>
        <translation>Save to PDF</translation>
    </message>
    <message>
        <source> Go to  </source>
        <translation> Go to  </translation>
    </message>
    <message>
        <source>  Page , </source>
        <translation>  Page , </translation>
    </message>
    <message>
        <source>Page must be 1.</source>
        <translation>Page must be 1.</translation>
    </message>
    <message>
        <source>Page must be between 1~</source>
        <translation>Page must be between 1~</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>PreviewForm</name>
    <message>
        <source>Please check your device.</source>
        <translation>Please check your device.</translation>
    </message>
    <message>
        <source>Select Directory</source>
        <translation>Select Directory</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>There is not enough free disk space to save the file.</source>
        <translation>There is not enough free disk space to save the file.</translation>
    </message>
    <message>
        <source>Image save failed !!!</source>
        <translation>Image save failed !!!</translation>
    </message>
    <message>
        <source>Please stop the timelapse, record or freeze.</source>
        <translation>Please stop the timelapse, record or freeze.</translation>
    </message>
    <message>
        <source>Are you sure you want to delete the file ?</source>
        <translation>Are you sure you want to delete the file ?</translation>
    </message>
    <message>
        <source>The picture cannot be opened.</source>
        <translation>The picture cannot be opened.</translation>
    </message>
    <message>
        <source>No program is set up to play this video.</source>
        <translation>No program is set up to play this video.</translation>
    </message>
    <message>
        <source>Please save the picture under a name ending in .jpg or .jpeg.</source>
        <translation>Please save the picture under a name ending in .jpg or .jpeg.</translation>
    </message>
    <message>
        <source>The file could not be deleted.</source>
        <translation>The file could not be deleted.</translation>
    </message>
    <message>
        <source>Save Image</source>
        <translation>Save Image</translation>
    </message>
    <message>
        <source>Image (*.jpg)</source>
        <translation>Image (*.jpg)</translation>
    </message>
    <message>
        <source>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</source>
        <translation>Are you sure you want to quit software? 
Timelapse, record or cloud are running.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Loading</translation>
    </message>
    <message>
        <source>Please Wating...</source>
        <translation>Please Wating...</translation>
    </message>
</context>
<context>
    <name>ProcessForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time Lapse</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please reboot device to apply setting.</source>
        <translation>Please reboot device to apply setting.</translation>
    </message>
</context>
<context>
    <name>QPlatformTheme</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
</context>
<context>
    <name>RTBForm</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Camera Settings</source>
        <translation>Camera Settings</translation>
    </message>
    <message>
        <source>Lamp</source>
        <translation>Lamp</translation>
    </message>
    <message>
        <source>PTZ</source>
        <translation>PTZ</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>Record video</source>
        <translation>Record video</translation>
    </message>
    <message>
        <source>Free hand</source>
        <translation>Free hand</translation>
    </message>
    <message>
        <source>Arrow</source>
        <translation>Arrow</translation>
    </message>
    <message>
        <source>Ellipse</source>
        <translation>Ellipse</translation>
    </message>
    <message>
        <source>Eraser</source>
        <translation>Eraser</translation>
    </message>
    <message>
        <source>Rectangle</source>
        <translation>Rectangle</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>Spotlight</source>
        <translation>Spotlight</translation>
    </message>
</context>
<context>
    <name>RTSPIPForm</name>
    <message>
        <source>Image Sharing</source>
        <translation>Image Sharing</translation>
    </message>
</context>
<context>
    <name>RTSPIPVer2Form</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>connect to</translation>
    </message>
    <message>
        <source>Manual Connect to IP</source>
        <translation>Manual Connect to IP</translation>
    </message>
</context>
<context>
    <name>RTSPIPWirelessForm</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>connect to</source>
        <translation>connect to</translation>
    </message>
</context>
<context>
    <name>RTSPWirelessAccountForm</name>
    <message>
        <source>Log In</source>
        <translation>Log In</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please check Wireless Base connection.</source>
        <translation>Please check Wireless Base connection.</translation>
    </message>
    <message>
        <source>Please check password or network connection.</source>
        <translation>Please check password or network connection.</translation>
    </message>
</context>
<context>
    <name>RV500SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>180</source>
        <translation>180</translation>
    </message>
    <message>
        <source>270</source>
        <translation>270</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>RecordChain</name>
    <message>
        <source>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</source>
        <translation>This computer does not support hardware decoding capabilities.
Please try to lower output resolution of document camera.</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Please check if the Audio driver in the Device Manager is normal.</translation>
    </message>
    <message>
        <source>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</source>
        <translation>%1 pictures were skipped because the computer could not keep up.
The recording in %2 is kept and plays at real speed.</translation>
    </message>
    <message>
        <source>The recording was cut short: %1.</source>
        <translation>The recording was cut short: %1.</translation>
    </message>
    <message>
        <source>the camera was lost</source>
        <translation>the camera was lost</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>the disk is full</translation>
    </message>
    <message>
        <source>the folder %1 is no longer there</source>
        <translation>the folder %1 is no longer there</translation>
    </message>
    <message>
        <source>the file could not be written (%1)</source>
        <translation>the file could not be written (%1)</translation>
    </message>
    <message>
        <source>What was recorded up to then is kept in %1.</source>
        <translation>What was recorded up to then is kept in %1.</translation>
    </message>
</context>
<context>
    <name>RefreshCloseButtons</name>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>SearchWindowForm</name>
    <message>
        <source>USB Document Camera</source>
        <translation>USB Document Camera</translation>
    </message>
    <message>
        <source>Wireless Document Camera</source>
        <translation>Wireless Document Camera</translation>
    </message>
    <message>
        <source>Image Sharing Server</source>
        <translation>Image Sharing Server</translation>
    </message>
    <message>
        <source>StatusForm</source>
        <translation>StatusForm</translation>
    </message>
    <message>
        <source>Search Window</source>
        <translation>Search Window</translation>
    </message>
</context>
<context>
    <name>SettingForm</name>
    <message>
        <source>Camera Settings</source>
        <translation>Camera Settings</translation>
    </message>
    <message>
        <source>Camera settings</source>
        <translation>Camera settings</translation>
    </message>
    <message>
        <source>Auto Focus</source>
        <translation>Auto Focus</translation>
    </message>
    <message>
        <source>Hands free AF</source>
        <translation>Hands free AF</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Focus</translation>
    </message>
    <message>
        <source>Auto Exposure</source>
        <translation>Auto Exposure</translation>
    </message>
    <message>
        <source> On</source>
        <translation> On</translation>
    </message>
    <message>
        <source> Off</source>
        <translation> Off</translation>
    </message>
    <message>
        <source>Auto White Balance</source>
        <translation>Auto White Balance</translation>
    </message>
    <message>
        <source>Photo / Text</source>
        <translation>Photo / Text</translation>
    </message>
    <message>
        <source> Photo</source>
        <translation> Photo</translation>
    </message>
    <message>
        <source> Text</source>
        <translation> Text</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>   0 ° </source>
        <translation>   0 ° </translation>
    </message>
    <message>
        <source> 180 ° </source>
        <translation> 180 ° </translation>
    </message>
    <message>
        <source> Flip</source>
        <translation> Flip</translation>
    </message>
    <message>
        <source> Mirror</source>
        <translation> Mirror</translation>
    </message>
    <message>
        <source>Select Output Size</source>
        <translation>Select Output Size</translation>
    </message>
    <message>
        <source>Power Frequency</source>
        <translation>Power Frequency</translation>
    </message>
    <message>
        <source> 50Hz</source>
        <translation> 50Hz</translation>
    </message>
    <message>
        <source> 60Hz</source>
        <translation> 60Hz</translation>
    </message>
    <message>
        <source>FW Version :</source>
        <translation>FW Version :</translation>
    </message>
    <message>
        <source>FactoryReset</source>
        <translation>FactoryReset</translation>
    </message>
    <message>
        <source>Factory reset</source>
        <translation>Factory reset</translation>
    </message>
    <message>
        <source>High frame rate</source>
        <translation>High frame rate</translation>
    </message>
    <message>
        <source>Middle frame rate</source>
        <translation>Middle frame rate</translation>
    </message>
    <message>
        <source>Low frame rate</source>
        <translation>Low frame rate</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>Please reboot RV-300 to apply setting.</source>
        <translation>Please reboot RV-300 to apply setting.</translation>
    </message>
</context>
<context>
    <name>SettingsStore</name>
    <message>
        <source>Settings could not be saved to %1</source>
        <translation>Settings could not be saved to %1</translation>
    </message>
</context>
<context>
    <name>TR410SettingForm</name>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
</context>
<context>
    <name>TR520SettingForm</name>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Flip</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Mirror</translation>
    </message>
    <message>
        <source>Photo</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Gray</source>
        <translation>Gray</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Film</source>
        <translation>Film</translation>
    </message>
    <message>
        <source>Slide</source>
        <translation>Slide</translation>
    </message>
    <message>
        <source>Microscope</source>
        <translation>Microscope</translation>
    </message>
</context>
<context>
    <name>TimeLapseFieldRules</name>
    <message>
        <source>Capture interval time must be between 1~3600.</source>
        <translation>Capture interval time must be between 1~3600.</translation>
    </message>
    <message>
        <source>Capture time must be between 1~1000.</source>
        <translation>Capture time must be between 1~1000.</translation>
    </message>
    <message>
        <source>Frame Number must be between 1~1000.</source>
        <translation>Frame Number must be between 1~1000.</translation>
    </message>
    <message>
        <source>Only allow English characters and numbers.</source>
        <translation>Only allow English characters and numbers.</translation>
    </message>
    <message>
        <source>Capture Interval can't be blank.</source>
        <translation>Capture Interval can't be blank.</translation>
    </message>
    <message>
        <source>Capture Time can't be blank.</source>
        <translation>Capture Time can't be blank.</translation>
    </message>
    <message>
        <source>Capture Frame can't be blank.</source>
        <translation>Capture Frame can't be blank.</translation>
    </message>
    <message>
        <source>Please reelect the start time.</source>
        <translation>Please reelect the start time.</translation>
    </message>
</context>
<context>
    <name>TimeLapseForm</name>
    <message>
        <source>Time Lapse</source>
        <translation>Time Lapse</translation>
    </message>
    <message>
        <source>File Name:</source>
        <translation>File Name:</translation>
    </message>
    <message>
        <source>Select the start time</source>
        <translation>Select the start time</translation>
    </message>
    <message>
        <source>Time Lapse Settings</source>
        <translation>Time Lapse Settings</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Right Now</source>
        <translation>Right Now</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Start at</translation>
    </message>
    <message>
        <source>Capture Interval</source>
        <translation>Capture Interval</translation>
    </message>
    <message>
        <source>Capture Time</source>
        <translation>Capture Time</translation>
    </message>
    <message>
        <source>Capture Frame</source>
        <translation>Capture Frame</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Seconds</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Hours</translation>
    </message>
    <message>
        <source>Frames</source>
        <translation>Frames</translation>
    </message>
</context>
<context>
    <name>TxtInputDialog</name>
    <message>
        <source>TxtInputDialog</source>
        <translation>TxtInputDialog</translation>
    </message>
</context>
<context>
    <name>WarningBox</name>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
</context>
<context>
    <name>errorform</name>
    <message>
        <source>Form</source>
        <translation>Form</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
</context>
<context>
    <name>optionform_4k</name>
    <message>
        <source>optionform_4k</source>
        <translation>optionform_4k</translation>
    </message>
    <message>
        <source>FilePath</source>
        <translation>FilePath</translation>
    </message>
    <message>
        <source>File Directory :</source>
        <translation>File Directory :</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>Factory Reset</source>
        <translation>Factory Reset</translation>
    </message>
    <message>
        <source>Audio Record :</source>
        <translation>Audio Record :</translation>
    </message>
    <message>
        <source>Enable Audio Recorder</source>
        <translation>Enable Audio Recorder</translation>
    </message>
    <message>
        <source>Language :</source>
        <translation>Language :</translation>
    </message>
    <message>
        <source>Software factory reset :</source>
        <translation>Software factory reset :</translation>
    </message>
    <message>
        <source>Share Image :</source>
        <translation>Share Image :</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP address</translation>
    </message>
    <message>
        <source>Image Quality</source>
        <translation>Image Quality</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Unicast/Multicast</source>
        <translation>Unicast/Multicast</translation>
    </message>
    <message>
        <source>Unicast</source>
        <translation>Unicast</translation>
    </message>
    <message>
        <source>Multicast</source>
        <translation>Multicast</translation>
    </message>
    <message>
        <source> Factory reset</source>
        <translation> Factory reset</translation>
    </message>
    <message>
        <source> Browse</source>
        <translation> Browse</translation>
    </message>
    <message>
        <source>Audio :</source>
        <translation>Audio :</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>[04] Please check if the Audio driver in the Device Manager is normal.</source>
        <translation>[04] Please check if the Audio driver in the Device Manager is normal.</translation>
    </message>
    <message>
        <source>Are you sure you want to reset to factory defaults?</source>
        <translation>Are you sure you want to reset to factory defaults?</translation>
    </message>
    <message>
        <source>You will need to restart Kestrix 4K manually.</source>
        <translation>You will need to restart Kestrix 4K manually.</translation>
    </message>
    <message>
        <source>Notice</source>
        <translation>Notice</translation>
    </message>
    <message>
        <source>Please restart application to implement changes?</source>
        <translation>Please restart application to implement changes?</translation>
    </message>
    <message>
        <source>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</source>
        <translation>Timelapse, record or cloud are running. They are finished before the program ends. Continue?</translation>
    </message>
</context>
<context>
    <name>videoThread_D3d</name>
    <message>
        <source>Please check your connection.</source>
        <translation>Please check your connection.</translation>
    </message>
</context>
</TS>
